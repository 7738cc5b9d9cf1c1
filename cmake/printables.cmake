# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# pikto_write_printables(<folder> <variable>): has the card tool write the card
# and the practice chart, three sheets a file, for A4 and Letter paper into
# the folder, and sets the variable to the four PDFs. The tool is the native
# build's own, or the one that a cross build borrows from it.
function(pikto_write_printables folder variable)
    set(symbol_svgs)
    foreach(name IN ITEMS circle square house apple)
        list(APPEND symbol_svgs ${PROJECT_SOURCE_DIR}/resources/symbols/${name}.svg)
    endforeach()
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
                COMMAND card ${option} ${paper} ${pdf} ${symbol_svgs}
                DEPENDS card ${symbol_svgs}
                COMMENT "Writing pikto-${sheet}-${paper}.pdf"
                VERBATIM)
            list(APPEND pdfs ${pdf})
        endforeach()
    endforeach()
    set(${variable} ${pdfs} PARENT_SCOPE)
endfunction()
