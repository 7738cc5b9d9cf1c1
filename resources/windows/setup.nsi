# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Pikto's installer for one Windows user, written by Debian's makensis:
#   makensis -DVERSION=<a.b.c.d> -DPRODUCT_VERSION=<a.b> -DFILES=<folder>
#            -DICON=<pikto.ico> -DOUTFILE=<setup.exe> [-DHOMEPAGE=<address>] setup.nsi
# It puts the files of FILES into the user's own program folder, adds them to
# the user's Start menu and registers the uninstaller where "Apps" lists it.
# Like the program, it asks for no administrator rights. /S installs and
# uninstalls without a window.

Unicode true
RequestExecutionLevel user
ManifestDPIAware true
SetCompressor /SOLID lzma

!include MUI2.nsh
!include FileFunc.nsh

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
!define MUI_FINISHPAGE_RUN "$INSTDIR\Pikto.exe"
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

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

Section
    SetOutPath "$INSTDIR"
    File "${FILES}/Pikto.exe"
    File "${FILES}/pikto-card-a4.pdf"
    File "${FILES}/pikto-card-letter.pdf"
    File "${FILES}/pikto-chart-a4.pdf"
    File "${FILES}/pikto-chart-letter.pdf"
    File "${FILES}/README.txt"
    File "${FILES}/LICENSE.txt"
    WriteUninstaller "$INSTDIR\Uninstall.exe"

    CreateDirectory "${MENU}"
    CreateShortcut "${MENU}\Pikto.lnk" "$INSTDIR\Pikto.exe"
    CreateShortcut "${MENU}\Pikto card (A4).lnk" "$INSTDIR\pikto-card-a4.pdf"
    CreateShortcut "${MENU}\Pikto card (Letter).lnk" "$INSTDIR\pikto-card-letter.pdf"
    CreateShortcut "${MENU}\Pikto practice chart (A4).lnk" "$INSTDIR\pikto-chart-a4.pdf"
    CreateShortcut "${MENU}\Pikto practice chart (Letter).lnk" "$INSTDIR\pikto-chart-letter.pdf"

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
    Delete "${MENU}\Pikto.lnk"
    Delete "${MENU}\Pikto card (A4).lnk"
    Delete "${MENU}\Pikto card (Letter).lnk"
    Delete "${MENU}\Pikto practice chart (A4).lnk"
    Delete "${MENU}\Pikto practice chart (Letter).lnk"
    RMDir "${MENU}"

    Delete "$INSTDIR\Pikto.exe"
    Delete "$INSTDIR\pikto-card-a4.pdf"
    Delete "$INSTDIR\pikto-card-letter.pdf"
    Delete "$INSTDIR\pikto-chart-a4.pdf"
    Delete "$INSTDIR\pikto-chart-letter.pdf"
    Delete "$INSTDIR\README.txt"
    Delete "$INSTDIR\LICENSE.txt"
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
