# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Pikto-<version>-source.tar.xz, the source of the Windows downloads: the
# project's files at the commit checked out, in one folder of that name, with
# qt-for-windows.txt, which says how the static Qt in Pikto.exe is made
# (writesourcearchive.cmake). A checkout with changes that are not committed
# writes none, since no archive would hold the source of what it builds; every
# build looks again. A tree that is not a git checkout, such as this archive
# unpacked, writes none either.
set(PIKTO_SOURCE_ARCHIVE ${PROJECT_BINARY_DIR}/${PIKTO_SOURCE_ARCHIVE_NAME})
find_package(Git)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --git-dir
        OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE not_git)
endif()
if(NOT GIT_FOUND OR not_git)
    message(STATUS "Not a git checkout: no ${PIKTO_SOURCE_ARCHIVE_NAME}")
    return()
endif()

# The Debian version of the Qt source, as scripts/qt-windows.sh takes it.
execute_process(COMMAND dpkg-query -W -f=\${Version} qt6-base-dev
    OUTPUT_VARIABLE PIKTO_QT_DEBIAN_VERSION COMMAND_ERROR_IS_FATAL ANY)
set(qt_note ${PROJECT_BINARY_DIR}/qt-for-windows.txt)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/qt-for-windows.txt.in ${qt_note} @ONLY)

add_custom_target(piktosourcearchive ALL
    COMMAND ${CMAKE_COMMAND} -DGIT=${GIT_EXECUTABLE} -DCHECKOUT=${PROJECT_SOURCE_DIR}
        -DFOLDER=Pikto-${PROJECT_VERSION}-source -DNOTE=${qt_note} -DARCHIVE=${PIKTO_SOURCE_ARCHIVE}
        -P ${CMAKE_CURRENT_LIST_DIR}/writesourcearchive.cmake
    BYPRODUCTS ${PIKTO_SOURCE_ARCHIVE}
    COMMENT "Writing ${PIKTO_SOURCE_ARCHIVE_NAME} if the checkout has no changes"
    VERBATIM)
