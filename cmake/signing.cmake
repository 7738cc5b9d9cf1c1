# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A distributor's code-signing program, PIKTO_SIGN_COMMAND: the absolute path
# of one executable, which the build calls with the path of one file that it
# signs in place. Options, keys and passwords belong in that program, the
# distributor's own wrapper, so that its path is all that the build folder and
# the build's log hold, and so that CMake's commands and makensis, which hands
# its commands to /bin/sh, read it alike, spaces, $ and ` included. Anything
# else is refused here, and is not kept.
#
# It comes from the environment, and stays in the build folder's cache: a
# later configuration without it, after an edit of CMakeLists.txt say, signs
# still, so that no build of a folder set to sign is unsigned unawares. Only
# -DPIKTO_SIGN_COMMAND= on CMake's command line stops it.
set(sign_program "$ENV{PIKTO_SIGN_COMMAND}")
if(sign_program STREQUAL "" AND DEFINED PIKTO_SIGN_COMMAND)
    set(sign_program "${PIKTO_SIGN_COMMAND}")
endif()
if(NOT sign_program STREQUAL "")
    set(fault)
    if(sign_program MATCHES "[;\n]")
        set(fault "holds a ; or a line break")
    elseif(NOT IS_ABSOLUTE "${sign_program}")
        set(fault "is not an absolute path")
    elseif(IS_DIRECTORY "${sign_program}")
        set(fault "names a folder")
    elseif(NOT EXISTS "${sign_program}")
        set(fault "names no file (a command with options is not taken)")
    else()
        execute_process(COMMAND test -x "${sign_program}" RESULT_VARIABLE not_executable)
        if(not_executable)
            set(fault "names a file that is not executable")
        endif()
    endif()
    # The value is not repeated: a password given on a command line would be.
    if(fault)
        unset(PIKTO_SIGN_COMMAND CACHE)
        message(FATAL_ERROR "PIKTO_SIGN_COMMAND ${fault}. It must be the absolute path of one "
            "program, which the build calls with the path of the file to sign; its options and "
            "secrets belong in that program, a wrapper of your own (see README.md).")
    endif()
endif()
set(PIKTO_SIGN_COMMAND "${sign_program}" CACHE STRING
    "The absolute path of a program that signs the file whose path it is given; none when empty" FORCE)
if(PIKTO_SIGN_COMMAND STREQUAL "")
    message(STATUS "The downloads are not signed: PIKTO_SIGN_COMMAND is empty")
else()
    message(STATUS "Signing the downloads with ${PIKTO_SIGN_COMMAND}")
endif()
