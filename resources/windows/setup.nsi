# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Pikto's installer for one Windows user, written by Debian's makensis:
#   makensis -DVERSION=<a.b.c.d> -DPRODUCT_VERSION=<a.b> -DFILES=<setup-files.nsh>
#            -DSOURCE_ARCHIVE=<name> -DICON=<pikto.ico> -DOUTFILE=<setup.exe>
#            [-DHOMEPAGE=<address>] [-DSIGN] setup.nsi
# It puts the files that FILES names into the user's own program folder, adds
# the program, the card and the chart to the user's Start menu and registers
# the uninstaller where "Apps" lists it. Like the program, it asks for no
# administrator rights. /S installs and uninstalls without a window. It speaks
# Polish on a Windows whose display language is Polish, and English elsewhere.

Unicode true
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma

# With SIGN, the distributor's signing program, whose path makensis finds in
# its environment as PIKTO_SIGN_COMMAND, is called with the path of a file
# that it signs in place: the uninstaller, before the installer takes it, and
# then the installer. /bin/sh runs it, and takes the path from its
# environment as it stands, spaces, $ and ` included.
!ifdef SIGN
    !uninstfinalize `"$PIKTO_SIGN_COMMAND" "%1"` = 0
    !finalize `"$PIKTO_SIGN_COMMAND" "%1"` = 0
!endif

!include MUI2.nsh
!include FileFunc.nsh
!include "${FILES}"

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Pikto"
!define MENU "$SMPROGRAMS\Pikto"

Name "Pikto"
OutFile "${OUTFILE}"
BrandingText "Pikto ${VERSION}"
# Where Windows keeps programs that one user installed; an earlier
# installation is updated where it is.
InstallDir "$LOCALAPPDATA\Programs\Pikto"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" InstallLocation

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_WELCOMEPAGE_TEXT "$(WelcomeText)"
!define MUI_FINISHPAGE_RUN "$INSTDIR\Pikto.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
# The first is the one for every display language but the others.
!insertmacro MUI_LANGUAGE "English"
!insertmacro MUI_LANGUAGE "Polish"

# Where the source is: beside the download, and on the homepage if there is one.
!ifdef HOMEPAGE
    !define SOURCE_EN "${SOURCE_ARCHIVE}, published beside this installer and at ${HOMEPAGE}"
    !define SOURCE_PL "${SOURCE_ARCHIVE}, opublikowanym obok tego instalatora i pod adresem ${HOMEPAGE}"
!else
    !define SOURCE_EN "${SOURCE_ARCHIVE}, published beside this installer"
    !define SOURCE_PL "${SOURCE_ARCHIVE}, opublikowanym obok tego instalatora"
!endif
LangString WelcomeText ${LANG_ENGLISH} "Setup will install Pikto ${VERSION} for you alone; it needs no administrator rights.$\r$\n$\r$\nPikto is free software under the GNU General Public License, version 3 or later, which LICENSE.txt holds. Its source code is in ${SOURCE_EN}.$\r$\n$\r$\n$_CLICK"
LangString WelcomeText ${LANG_POLISH} "Instalator zainstaluje program Pikto ${VERSION} tylko dla Ciebie; nie potrzebuje uprawnień administratora.$\r$\n$\r$\nPikto jest wolnym oprogramowaniem na licencji GNU General Public License w wersji 3 lub późniejszej, której tekst zawiera plik LICENSE.txt. Jego kod źródłowy znajduje się w pliku ${SOURCE_PL}.$\r$\n$\r$\n$_CLICK"

# The Start-menu entries of the card and the chart, in the language of the
# installation; one for each paper.
!define CARD_EN "Pikto card"
!define CARD_PL "Karta Pikto"
!define CHART_EN "Pikto practice chart"
!define CHART_PL "Tablica do ćwiczeń Pikto"
LangString Card ${LANG_ENGLISH} "${CARD_EN}"
LangString Card ${LANG_POLISH} "${CARD_PL}"
LangString Chart ${LANG_ENGLISH} "${CHART_EN}"
LangString Chart ${LANG_POLISH} "${CHART_PL}"

# The version record: the program's name, version, company and copyright.
VIProductVersion "${PRODUCT_VERSION}.0.0"
VIFileVersion "${VERSION}"
VIAddVersionKey "ProductName" "Pikto"
VIAddVersionKey "CompanyName" "Pikto developers"
VIAddVersionKey "FileDescription" "Pikto setup"
VIAddVersionKey "LegalCopyright" "Copyright (C) 2026 The Pikto developers. Free software under the GNU GPL version 3 or later."
VIAddVersionKey "ProductVersion" "${PRODUCT_VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "OriginalFilename" "Pikto-${VERSION}-setup.exe"

# Removes the Start-menu entries of a sheet in either language, so that an
# installation over one in the other language leaves no stale entry.
!macro RemoveSheetShortcuts NAME
    Delete "${MENU}\${NAME} (A4).lnk"
    Delete "${MENU}\${NAME} (Letter).lnk"
!macroend
!macro RemoveShortcuts
    Delete "${MENU}\Pikto.lnk"
    !insertmacro RemoveSheetShortcuts "${CARD_EN}"
    !insertmacro RemoveSheetShortcuts "${CARD_PL}"
    !insertmacro RemoveSheetShortcuts "${CHART_EN}"
    !insertmacro RemoveSheetShortcuts "${CHART_PL}"
!macroend

Section
    SetOutPath "$INSTDIR"
    # The installed files get the time of their installation, and the
    # installer records none of the build's.
    SetDateSave off
    !insertmacro InstallDownloadFiles
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    !insertmacro RemoveShortcuts
    CreateDirectory "${MENU}"
    CreateShortcut "${MENU}\Pikto.lnk" "$INSTDIR\Pikto.exe"
    CreateShortcut "${MENU}\$(Card) (A4).lnk" "$INSTDIR\pikto-card-a4.pdf"
    CreateShortcut "${MENU}\$(Card) (Letter).lnk" "$INSTDIR\pikto-card-letter.pdf"
    CreateShortcut "${MENU}\$(Chart) (A4).lnk" "$INSTDIR\pikto-chart-a4.pdf"
    CreateShortcut "${MENU}\$(Chart) (Letter).lnk" "$INSTDIR\pikto-chart-letter.pdf"

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Pikto"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Pikto developers"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Pikto.exe,0"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
!ifdef HOMEPAGE
    WriteRegStr HKCU "${UNINSTALL_KEY}" "URLInfoAbout" "${HOMEPAGE}"
!endif
    # In kilobytes, as "Apps" shows it.
    ${GetSize} "$INSTDIR" "/S=0K" $0 $1 $2
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $0
SectionEnd

# Removes exactly what the installer made, so that a folder the user chose
# for Pikto loses nothing else.
Section Uninstall
    !insertmacro RemoveShortcuts
    RMDir "${MENU}"

    !insertmacro RemoveDownloadFiles
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    # The user's program folder, which the installer made if Pikto was the
    # first program there; only when it is empty.
    RMDir "$LOCALAPPDATA\Programs"

    DeleteRegKey HKCU "${UNINSTALL_KEY}"
    # The key of all uninstallers, which the installer made if Pikto was the
    # first program there; only when it is empty.
    DeleteRegKey /ifempty HKCU "Software\Microsoft\Windows\CurrentVersion\Uninstall"
SectionEnd
