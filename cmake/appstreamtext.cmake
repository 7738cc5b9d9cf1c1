# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# pikto_appstream_text(<language> <summary variable> <description variable>)
#
# The program's summary and description in one language, as the AppStream
# metadata holds them (English untranslated, other languages with xml:lang),
# for the texts that say the same beside the program. The description's
# paragraphs come as they are wrapped there, without their indentation, and
# with a blank line between them.
function(pikto_appstream_text language summary_variable description_variable)
    set(metainfo ${PROJECT_SOURCE_DIR}/resources/linux/${PIKTO_APP_ID}.metainfo.xml.in)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${metainfo})
    file(READ ${metainfo} xml)
    set(attribute)
    if(NOT language STREQUAL "en")
        set(attribute " xml:lang=\"${language}\"")
    endif()
    if(NOT xml MATCHES "<summary${attribute}>([^<]+)</summary>")
        message(FATAL_ERROR "${metainfo} has no summary for the language ${language}")
    endif()
    set(summary "${CMAKE_MATCH_1}")
    string(REGEX MATCHALL "<p${attribute}>[^<]+</p>" paragraphs "${xml}")
    if(NOT paragraphs)
        message(FATAL_ERROR "${metainfo} has no description for the language ${language}")
    endif()
    set(description)
    foreach(paragraph IN LISTS paragraphs)
        string(REGEX REPLACE "^<p[^>]*>|</p>$" "" paragraph "${paragraph}")
        string(REGEX REPLACE "\n *" "\n" paragraph "${paragraph}")
        string(STRIP "${paragraph}" paragraph)
        string(APPEND description "\n\n${paragraph}")
    endforeach()
    string(STRIP "${description}" description)
    set(${summary_variable} "${summary}" PARENT_SCOPE)
    set(${description_variable} "${description}" PARENT_SCOPE)
endfunction()
