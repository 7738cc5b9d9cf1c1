# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Pikto-<version>-source.tar.xz, the source of the Windows downloads: the
# project's files at the commit checked out, in one folder of that name, with
# qt-for-windows.txt, which says how the static Qt in Pikto.exe is made
# (writesourcearchive.cmake). A checkout with changes that are not committed
# writes none, since no archive would hold the source of what it builds; every
# build looks again. A tree that is not a git checkout, one without .git
# (such as this archive unpacked, also inside another checkout), writes none
# either. In a checkout, git is needed, and where git cannot read it (as one
# owned by another user) the build fails with git's own words.
set(PIKTO_SOURCE_ARCHIVE ${PROJECT_BINARY_DIR}/${PIKTO_SOURCE_ARCHIVE_NAME})
if(NOT EXISTS ${PROJECT_SOURCE_DIR}/.git)
    message(STATUS "Not a git checkout: no ${PIKTO_SOURCE_ARCHIVE_NAME}")
    return()
endif()
find_package(Git REQUIRED)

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
