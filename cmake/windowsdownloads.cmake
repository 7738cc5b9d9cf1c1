# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What a Windows user downloads: Pikto-<version>-windows.zip, to extract and
# run, and Pikto-<version>-setup.exe, which installs for one user. Both hold
# the same files, gathered in download/ first: the program, the card and the
# practice chart for A4 and Letter paper, README.txt and LICENSE.txt.
set(PIKTO_DOWNLOAD_DIR ${PROJECT_BINARY_DIR}/download)
set(download_files ${PIKTO_DOWNLOAD_DIR}/Pikto.exe)

add_custom_command(
    OUTPUT ${PIKTO_DOWNLOAD_DIR}/Pikto.exe
    COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:pikto> ${PIKTO_DOWNLOAD_DIR}/Pikto.exe
    DEPENDS pikto
    VERBATIM)

# The card and the chart, written by the native build's card tool as the
# Linux build writes them.
include(${CMAKE_CURRENT_LIST_DIR}/printables.cmake)
pikto_write_printables(${PIKTO_DOWNLOAD_DIR} printables)
list(APPEND download_files ${printables})

# Text with the line ends of Windows. The licence has no @ for @ONLY to
# replace, so it is copied as it is.
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/README.txt.in ${PIKTO_DOWNLOAD_DIR}/README.txt
    @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${PIKTO_DOWNLOAD_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
list(APPEND download_files ${PIKTO_DOWNLOAD_DIR}/README.txt ${PIKTO_DOWNLOAD_DIR}/LICENSE.txt)

# Every entry of the zip carries the time of the newest changelog entry, so
# that every build of one commit writes the same bytes.
file(STRINGS ${PROJECT_SOURCE_DIR}/resources/linux/changelog.in trailer REGEX "^ -- " LIMIT_COUNT 1)
string(REGEX REPLACE "^ -- .*  " "" PIKTO_ZIP_TIME "${trailer}")
find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(PIKTO_ZIP_WRITER ${PROJECT_SOURCE_DIR}/cmake/reproduciblezip.py)
set(PIKTO_WINDOWS_ZIP ${PROJECT_BINARY_DIR}/Pikto-${PROJECT_VERSION}-windows.zip)
add_custom_command(
    OUTPUT ${PIKTO_WINDOWS_ZIP}
    COMMAND Python3::Interpreter ${PIKTO_ZIP_WRITER} --time ${PIKTO_ZIP_TIME} ${PIKTO_WINDOWS_ZIP}
        ${download_files}
    DEPENDS ${PIKTO_ZIP_WRITER} ${download_files}
    COMMENT "Writing Pikto-${PROJECT_VERSION}-windows.zip"
    VERBATIM)

# The installer carries the program's icon, which resources/icons renders.
find_program(PIKTO_MAKENSIS makensis)
if(NOT PIKTO_MAKENSIS)
    message(FATAL_ERROR "makensis is missing: install the Debian package nsis "
        "(bash scripts/install-deps.sh does)")
endif()
set(app_icon ${PROJECT_BINARY_DIR}/resources/icons/pikto.ico)
set(setup_script ${PROJECT_SOURCE_DIR}/resources/windows/setup.nsi)
set(homepage)
if(PIKTO_HOMEPAGE)
    set(homepage -DHOMEPAGE=${PIKTO_HOMEPAGE})
endif()
set(PIKTO_WINDOWS_SETUP ${PROJECT_BINARY_DIR}/Pikto-${PROJECT_VERSION}-setup.exe)
add_custom_command(
    OUTPUT ${PIKTO_WINDOWS_SETUP}
    COMMAND ${PIKTO_MAKENSIS} -V2 -WX -INPUTCHARSET UTF8
        -DVERSION=${PROJECT_VERSION}
        -DPRODUCT_VERSION=${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
        -DFILES=${PIKTO_DOWNLOAD_DIR} -DICON=${app_icon} -DOUTFILE=${PIKTO_WINDOWS_SETUP} ${homepage}
        ${setup_script}
    DEPENDS ${setup_script} ${download_files} ${app_icon}
    COMMENT "Writing Pikto-${PROJECT_VERSION}-setup.exe"
    VERBATIM)

add_custom_target(piktowindowsdownloads ALL DEPENDS ${PIKTO_WINDOWS_ZIP} ${PIKTO_WINDOWS_SETUP})
add_dependencies(piktowindowsdownloads piktoiconfiles)
