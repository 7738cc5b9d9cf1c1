# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Pikto-<version>-source.tar.xz, the source of the Windows downloads: the
# project's files at the commit checked out, in one folder of that name, with
# qt-for-windows.txt, which says how the static Qt in Pikto.exe is made. git
# archive gives every file the commit's time and no owner, in name order, and
# xz compresses on one thread, so that every build of one commit writes the
# same bytes. Changes that are not committed are not in it. A tree that is not
# a git checkout, such as this archive unpacked, writes none.
set(PIKTO_SOURCE_ARCHIVE ${PROJECT_BINARY_DIR}/${PIKTO_SOURCE_ARCHIVE_NAME})
find_package(Git)
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} rev-parse --absolute-git-dir
        OUTPUT_VARIABLE git_dir OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE not_git)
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

# Every commit, checkout or reset moves HEAD and is logged.
set(head_moves)
foreach(file IN ITEMS ${git_dir}/HEAD ${git_dir}/logs/HEAD ${git_dir}/index)
    if(EXISTS ${file})
        list(APPEND head_moves ${file})
    endif()
endforeach()
set(folder Pikto-${PROJECT_VERSION}-source)
add_custom_command(
    OUTPUT ${PIKTO_SOURCE_ARCHIVE}
    COMMAND ${GIT_EXECUTABLE} -C ${PROJECT_SOURCE_DIR} -c "tar.tar.xz.command=xz -T1 -c"
        archive --format=tar.xz --prefix=${folder}/ --add-file=${qt_note} -o ${PIKTO_SOURCE_ARCHIVE} HEAD
    DEPENDS ${head_moves} ${qt_note}
    COMMENT "Writing ${PIKTO_SOURCE_ARCHIVE_NAME}"
    VERBATIM)
add_custom_target(piktosourcearchive ALL DEPENDS ${PIKTO_SOURCE_ARCHIVE})
