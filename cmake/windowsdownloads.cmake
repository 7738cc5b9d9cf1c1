# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows user downloads: Pikto-<version>-windows.zip, to extract and
# run, and Pikto-<version>-setup.exe, which installs for one user, with
# Pikto-<version>-source.tar.xz, the source both are built from, beside them.
# The zip and the installer hold the same files, gathered in download/ first:
# the program, the card and the practice chart for A4 and Letter paper, the
# README in English and in Polish, and the licence. PIKTO_DOWNLOAD_FILES names
# them for the zip, the installer and their tests.
set(PIKTO_DOWNLOAD_DIR ${PROJECT_BINARY_DIR}/download)
set(PIKTO_SOURCE_ARCHIVE_NAME Pikto-${PROJECT_VERSION}-source.tar.xz)
set(download_paths ${PIKTO_DOWNLOAD_DIR}/Pikto.exe)

# A distributor's code-signing command, from the environment: called with the
# path of one file, it signs that file in place. It signs Pikto.exe before the
# zip and the installer take it, then, through makensis, the uninstaller
# inside the installer and the installer itself. It is given no secret: a
# password stays in a file or the environment of its own. Without one, the
# downloads are unsigned, and the same in every build.
set(PIKTO_SIGN_COMMAND "$ENV{PIKTO_SIGN_COMMAND}")
set(sign_program)
set(sign_setup)
if(PIKTO_SIGN_COMMAND)
    separate_arguments(sign_arguments UNIX_COMMAND "${PIKTO_SIGN_COMMAND}")
    set(sign_program COMMAND ${sign_arguments} ${PIKTO_DOWNLOAD_DIR}/Pikto.exe)
    set(sign_setup -DSIGN=${PIKTO_SIGN_COMMAND})
    message(STATUS "Signing the downloads with: ${PIKTO_SIGN_COMMAND}")
endif()
add_custom_command(
    OUTPUT ${PIKTO_DOWNLOAD_DIR}/Pikto.exe
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:pikto> ${PIKTO_DOWNLOAD_DIR}/Pikto.exe
    ${sign_program}
    DEPENDS pikto
    VERBATIM)

# The card and the chart, written by the native build's card tool as the
# Linux build writes them.
include(${CMAKE_CURRENT_LIST_DIR}/printables.cmake)
pikto_write_printables(${PIKTO_DOWNLOAD_DIR} printables)
list(APPEND download_paths ${printables})

# Text with the line ends of Windows. CZYTAJ.txt.in, the Polish README, begins
# with a byte-order mark, by which Notepad on every Windows reads it as UTF-8.
# The licence has no @ for @ONLY to replace, so it is copied as it is.
set(PIKTO_SOURCE_HOMEPAGE_EN)
set(PIKTO_SOURCE_HOMEPAGE_PL)
if(PIKTO_HOMEPAGE)
    set(PIKTO_SOURCE_HOMEPAGE_EN "\nThe source code can also be had from ${PIKTO_HOMEPAGE}")
    set(PIKTO_SOURCE_HOMEPAGE_PL "\nKod źródłowy można też pobrać ze strony ${PIKTO_HOMEPAGE}")
endif()
# Both begin with the summary and the description from the AppStream metadata.
include(${CMAKE_CURRENT_LIST_DIR}/appstreamtext.cmake)
set(texts README.txt CZYTAJ.txt)
set(text_languages en pl)
foreach(text language IN ZIP_LISTS texts text_languages)
    pikto_appstream_text(${language} PIKTO_SUMMARY PIKTO_DESCRIPTION)
    # configure_file gives its own lines CR LF, but not the lines of a value.
    string(REPLACE "\n" "\r\n" PIKTO_DESCRIPTION "${PIKTO_DESCRIPTION}")
    configure_file(${PROJECT_SOURCE_DIR}/resources/windows/${text}.in ${PIKTO_DOWNLOAD_DIR}/${text}
        @ONLY NEWLINE_STYLE CRLF)
    list(APPEND download_paths ${PIKTO_DOWNLOAD_DIR}/${text})
endforeach()
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PIKTO_DOWNLOAD_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
list(APPEND download_paths ${PIKTO_DOWNLOAD_DIR}/LICENSE.txt)

list(TRANSFORM download_paths REPLACE "^.*/" "" OUTPUT_VARIABLE PIKTO_DOWNLOAD_FILES)
# For the tests, one name a line.
list(JOIN PIKTO_DOWNLOAD_FILES "\n" names)
set(PIKTO_DOWNLOAD_LIST ${PROJECT_BINARY_DIR}/download-files.txt)
file(CONFIGURE OUTPUT ${PIKTO_DOWNLOAD_LIST} CONTENT "${names}\n" @ONLY)

# Every entry of the zip carries the time of the newest changelog entry, so
# that every build of one commit writes the same bytes.
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/linux/changelog.in trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*  " "" PIKTO_RELEASE_TIME "${trailer}")

set(PIKTO_ZIP_WRITER ${PROJECT_SOURCE_DIR}/cmake/reproduciblezip.py)
set(PIKTO_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/Pikto-${PROJECT_VERSION}-windows.zip)
add_custom_command(
    OUTPUT ${PIKTO_WINDOWS_ZIP}
    COMMAND Python3::Interpreter ${PIKTO_ZIP_WRITER} --time ${PIKTO_RELEASE_TIME} ${PIKTO_WINDOWS_ZIP}
        ${download_paths}
    DEPENDS ${PIKTO_ZIP_WRITER} ${download_paths}
    COMMENT "Writing Pikto-${PROJECT_VERSION}-windows.zip"
    VERBATIM)

# The installer installs and uninstalls the files through two macros written
# here from the list.
set(install_lines)
set(remove_lines)
foreach(name IN LISTS PIKTO_DOWNLOAD_FILES)
    string(APPEND install_lines "    File \"${PIKTO_DOWNLOAD_DIR}/${name}\"\n")
    string(APPEND remove_lines "    Delete \"$INSTDIR\\${name}\"\n")
endforeach()
set(PIKTO_SETUP_FILES ${PROJECT_BINARY_DIR}/setup-files.nsh)
file(CONFIGURE OUTPUT ${PIKTO_SETUP_FILES} @ONLY CONTENT "\
!macro InstallDownloadFiles
${install_lines}!macroend
!macro RemoveDownloadFiles
${remove_lines}!macroend
")

# The installer carries the program's icon, which resources/icons renders.
find_program(PIKTO_MAKENSIS makensis)
if(NOT PIKTO_MAKENSIS)
    message(FATAL_ERROR "makensis is missing: install the Debian package nsis "
        "(bash scripts/install-deps.sh does)")
endif()
set(PIKTO_SETUP_ICON ${PROJECT_BINARY_DIR}/resources/icons/pikto.ico)
set(PIKTO_SETUP_SCRIPT ${PROJECT_SOURCE_DIR}/resources/windows/setup.nsi)
set(homepage)
if(PIKTO_HOMEPAGE)
    set(homepage -DHOMEPAGE=${PIKTO_HOMEPAGE})
endif()
set(PIKTO_WINDOWS_SETUP ${PROJECT_BINARY_DIR}/Pikto-${PROJECT_VERSION}-setup.exe)
# makensis with what the build gives it but the files' list, the icon and the
# output; its test writes the installer again with these.
set(PIKTO_SETUP_COMMAND ${PIKTO_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8
    -DVERSION=${PROJECT_VERSION}
    -DPRODUCT_VERSION=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    -DSOURCE_ARCHIVE=${PIKTO_SOURCE_ARCHIVE_NAME} ${homepage})
add_custom_command(
    OUTPUT ${PIKTO_WINDOWS_SETUP}
    COMMAND ${PIKTO_SETUP_COMMAND} ${sign_setup} -DFILES=${PIKTO_SETUP_FILES}
        -DICON=${PIKTO_SETUP_ICON} -DOUTFILE=${PIKTO_WINDOWS_SETUP} ${PIKTO_SETUP_SCRIPT}
    DEPENDS ${PIKTO_SETUP_SCRIPT} ${PIKTO_SETUP_FILES} ${download_paths} ${PIKTO_SETUP_ICON}
    COMMENT "Writing Pikto-${PROJECT_VERSION}-setup.exe"
    VERBATIM)

add_custom_target(piktowindowsdownloads ALL DEPENDS ${PIKTO_WINDOWS_ZIP} ${PIKTO_WINDOWS_SETUP})
add_dependencies(piktowindowsdownloads piktoiconfiles)

include(${CMAKE_CURRENT_LIST_DIR}/sourcearchive.cmake)

# SHA256SUMS, for sha256sum -c and for a comparison by eye with what
# certutil -hashfile prints on Windows: the zip's, the installer's and the
# source archive's checksums, as far as the build wrote them.
set(PIKTO_CHECKSUMS ${PROJECT_BINARY_DIR}/SHA256SUMS)
set(checksummed ${PIKTO_WINDOWS_ZIP} ${PIKTO_WINDOWS_SETUP})
if(TARGET piktosourcearchive)
    list(APPEND checksummed ${PIKTO_SOURCE_ARCHIVE})
endif()
add_custom_command(
    OUTPUT ${PIKTO_CHECKSUMS}
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${PIKTO_CHECKSUMS} "-DFILES=${checksummed}"
        -P ${CMAKE_CURRENT_LIST_DIR}/checksums.cmake
    DEPENDS ${checksummed} ${CMAKE_CURRENT_LIST_DIR}/checksums.cmake
    COMMENT "Writing SHA256SUMS"
    VERBATIM)
add_custom_target(piktochecksums ALL DEPENDS ${PIKTO_CHECKSUMS})
include(${CMAKE_CURRENT_LIST_DIR}/site.cmake)
