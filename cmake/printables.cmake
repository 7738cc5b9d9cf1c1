# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# pikto_write_printables(<folder> <variable>): has the card tool write the card
# and the practice chart, three sheets a file, for A4 and Letter paper into
# the folder, and sets the variable to the four PDFs. The tool is the native
# build's own, or the one that a cross build borrows from it.
#
# PIKTO_SYMBOL_SVGS names the symbols' sources, in the order the tool takes
# them.
set(PIKTO_SYMBOL_SVGS circle square house apple)
list(TRANSFORM PIKTO_SYMBOL_SVGS PREPEND ${PROJECT_SOURCE_DIR}/resources/symbols/)
list(TRANSFORM PIKTO_SYMBOL_SVGS APPEND .svg)

function(pikto_write_printables folder variable)
    set(pdfs)
    foreach(sheet IN ITEMS card chart)
        set(option)
        if(sheet STREQUAL chart)
            set(option --chart)
        endif()
        foreach(paper IN ITEMS a4 letter)
            set(pdf ${folder}/pikto-${sheet}-${paper}.pdf)
            add_custom_command(
                OUTPUT ${pdf}
                COMMAND card ${option} ${paper} ${pdf} ${PIKTO_SYMBOL_SVGS}
                DEPENDS card ${PIKTO_SYMBOL_SVGS}
                COMMENT "Writing pikto-${sheet}-${paper}.pdf"
                VERBATIM)
            list(APPEND pdfs ${pdf})
        endforeach()
    endforeach()
    set(${variable} ${pdfs} PARENT_SCOPE)
endfunction()
