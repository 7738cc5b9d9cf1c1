# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# pikto_appstream_text(<language> <summary variable> <description variable>)
#
# The program's summary and description in one language, as the AppStream
# metadata holds them (English untranslated, other languages with xml:lang),
# for the texts that say the same beside the program, read by the one reader
# of that metadata, cmake/metainfo.py, with Python3_EXECUTABLE. The
# description's paragraphs come as they are wrapped there, without their
# indentation, and with a blank line between them.
function(pikto_appstream_text language summary_variable description_variable)
    set(metainfo ${PROJECT_SOURCE_DIR}/resources/linux/${PIKTO_APP_ID}.metainfo.xml.in)
    set(reader ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/metainfo.py)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo} ${reader})
    execute_process(COMMAND ${Python3_EXECUTABLE} ${reader} ${metainfo} ${language}
        OUTPUT_VARIABLE text ERROR_VARIABLE error RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${error}")
    endif()
    # The summary is the first line; the description, with its ; and all,
    # the rest.
    string(FIND "${text}" "\n" end)
    string(SUBSTRING "${text}" 0 ${end} summary)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${text}" ${end} -1 description)
    set(${summary_variable} "${summary}" PARENT_SCOPE)
    set(${description_variable} "${description}" PARENT_SCOPE)
endfunction()
