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

# The tool sees the one face that the sheets are set in, from the Debian
# package fonts-dejavu-core, through a fontconfig configuration of its own: a
# DejaVu Sans of another version among the user's fonts (~/.fonts, say) would
# otherwise be taken in its place and change the PDFs. PIKTO_CARD_COMMAND is
# the tool as the build runs it.
find_file(PIKTO_PRINT_FONT DejaVuSans.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH
    NO_CMAKE_FIND_ROOT_PATH NO_CACHE REQUIRED)
set(print_fonts ${PROJECT_BINARY_DIR}/printfont)
file(MAKE_DIRECTORY ${print_fonts}/fonts)
file(CREATE_LINK ${PIKTO_PRINT_FONT} ${print_fonts}/fonts/DejaVuSans.ttf SYMBOLIC)
file(CONFIGURE OUTPUT ${print_fonts}/fonts.conf @ONLY CONTENT [[<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>@print_fonts@/fonts</dir><cachedir>@print_fonts@/cache</cachedir></fontconfig>
]])
set(PIKTO_CARD_COMMAND ${CMAKE_COMMAND} -E env FONTCONFIG_FILE=${print_fonts}/fonts.conf $<TARGET_FILE:card>)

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
                COMMAND ${PIKTO_CARD_COMMAND} ${option} ${paper} ${pdf} ${PIKTO_SYMBOL_SVGS}
                DEPENDS card ${PIKTO_SYMBOL_SVGS}
                COMMENT "Writing pikto-${sheet}-${paper}.pdf"
                VERBATIM)
            list(APPEND pdfs ${pdf})
        endforeach()
    endforeach()
    set(${variable} ${pdfs} PARENT_SCOPE)
endfunction()
