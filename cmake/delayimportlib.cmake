# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# cmake -DNM=<nm> -DDLLTOOL=<dlltool> -DIMPORT_LIBRARY=<libX.a> -DDLL=<X.dll>
#       -DOUTPUT=<libX.a> -P delayimportlib.cmake
#
# Writes a delay-load import library for the DLL that exports what the
# ordinary import library names: its functions, read with nm, become a module
# definition for dlltool.
execute_process(COMMAND ${NM} --defined-only ${IMPORT_LIBRARY}
    OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
# "00000000 T _Direct3DCreate9@4": a function, with the 32-bit C name's
# leading underscore, which the definition leaves out.
string(REGEX MATCHALL "[^\n]* T _[^\n]*" functions "${symbols}")
set(definition "LIBRARY ${DLL}\nEXPORTS\n")
foreach(line IN LISTS functions)
    string(REGEX REPLACE ".* T _" "" name "${line}")
    string(APPEND definition "    ${name}\n")
endforeach()
if(NOT functions)
    message(FATAL_ERROR "${IMPORT_LIBRARY} names no functions")
endif()
get_filename_component(folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${folder})
file(WRITE ${OUTPUT}.def "${definition}")
# -k: the DLL exports the names without the @-suffix of the decorated ones.
# dlltool names the library's symbols and members after the output's path,
# and the linker orders the program's imports by them: given from its own
# folder, the path is the same wherever the program is built.
get_filename_component(library ${OUTPUT} NAME)
execute_process(COMMAND ${DLLTOOL} -k --input-def ${library}.def --output-delaylib ${library}
    --dllname ${DLL} WORKING_DIRECTORY ${folder} COMMAND_ERROR_IS_FATAL ANY)
