# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Tests that run programs from Debian packages. Such a test never vanishes
# when its program is missing: under CI (the CI environment variable set),
# where every test has to run, configuration stops and names the package to
# install; elsewhere the test is defined all the same and ctest reports it as
# skipped, with the same message.

# pikto_find_test_program(<variable> <program> <Debian package>)
function(pikto_find_test_program variable program package)
    find_program(${variable} ${program})
    pikto_check_found(${variable} "${program}" ${package})
endfunction()

# pikto_find_test_file(<variable> <file> <Debian package> <folder>): a file
# that a test reads, such as a header.
function(pikto_find_test_file variable file package folder)
    find_path(${variable} ${file} PATHS ${folder} NO_DEFAULT_PATH)
    pikto_check_found(${variable} "${folder}/${file}" ${package})
endfunction()

function(pikto_check_found variable what package)
    if(${variable})
        return()
    endif()
    set(message "${what} is missing: install the Debian package ${package} (bash scripts/install-deps.sh does)")
    if(DEFINED ENV{CI})
        message(FATAL_ERROR "${message}")
    endif()
    message(WARNING "${message}. The tests that need it are skipped.")
    set_property(GLOBAL PROPERTY PIKTO_MISSING_${variable} "${message}")
endfunction()

# pikto_add_test_with(<name> NEEDS <variable>... COMMAND <command>...): the
# test, or, when a program it needs is missing, a test that ctest reports as
# skipped and that says what to install.
function(pikto_add_test_with name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "NEEDS;COMMAND")
    set(missing)
    foreach(variable IN LISTS arg_NEEDS)
        if(NOT ${variable})
            get_property(message GLOBAL PROPERTY PIKTO_MISSING_${variable})
            list(APPEND missing "${message}")
        endif()
    endforeach()
    if(missing)
        list(JOIN missing ". " message)
        add_test(NAME ${name} COMMAND ${CMAKE_COMMAND} -E echo "SKIPPED: ${message}")
        set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "^SKIPPED: ")
    else()
        add_test(NAME ${name} COMMAND ${arg_COMMAND})
    endif()
endfunction()
