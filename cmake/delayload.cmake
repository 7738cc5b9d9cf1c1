# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# pikto_delay_load(<target> <dll>...)
#
# Links the target to each DLL through a delay-load import library, made from
# MinGW-w64's own import library of the same name: the DLL is loaded at the
# first call into it instead of when the program starts, and not at all by a
# program that never calls it. The libraries lie in a folder that the link
# searches before MinGW-w64's own, so that the plain names that Qt's targets
# give (-ld3d9) find them.
function(pikto_delay_load target)
    if(NOT CMAKE_NM OR NOT CMAKE_DLLTOOL)
        message(FATAL_ERROR "Delay-load imports need MinGW-w64's nm and dlltool")
    endif()
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/delayload)
    set(libraries)
    foreach(dll IN LISTS ARGN)
        find_library(PIKTO_IMPORT_${dll} ${dll} REQUIRED NO_CACHE)
        set(library ${folder}/lib${dll}.a)
        add_custom_command(
            OUTPUT ${library}
            COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} -DDLLTOOL=${CMAKE_DLLTOOL}
                -DIMPORT_LIBRARY=${PIKTO_IMPORT_${dll}} -DDLL=${dll}.dll -DOUTPUT=${library}
                -P ${PROJECT_SOURCE_DIR}/cmake/delayimportlib.cmake
            DEPENDS ${PIKTO_IMPORT_${dll}} ${PROJECT_SOURCE_DIR}/cmake/delayimportlib.cmake
            COMMENT "Making a delay-load import library for ${dll}.dll"
            VERBATIM)
        list(APPEND libraries ${library})
    endforeach()
    add_custom_target(${target}_delayload DEPENDS ${libraries})
    add_dependencies(${target} ${target}_delayload)
    # ld orders the program's import sections by the names of the files they
    # come from, and names a library after the folder it was found in: given
    # relative to the folder that the link runs in, that name is the same
    # wherever the program is built.
    if(CMAKE_GENERATOR MATCHES "Ninja")
        set(link_folder ${CMAKE_BINARY_DIR})
    else()
        set(link_folder ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    file(RELATIVE_PATH relative_folder ${link_folder} ${folder})
    target_link_options(${target} BEFORE PRIVATE -L${relative_folder})
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${libraries})
endfunction()
