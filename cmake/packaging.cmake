# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A Debian package of everything that "cmake --install" puts in place:
# "cpack -G DEB" in the build folder writes pikto_<version>_<arch>.deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pikto)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Pikto developers")
# Both as the distributor gives them (cmake/distributor.cmake); without a
# homepage the package has no Homepage field.
set(CPACK_PACKAGE_CONTACT "${PIKTO_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${PIKTO_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picture symbols to practise for an eye examination")
# Line breaks are kept: CPack indents each line for the control file.
set(CPACK_PACKAGE_DESCRIPTION "\
Pikto helps young children who do not speak get ready for an eye
examination with picture symbols. It shows a row of six symbols (circle,
square, house, apple); an adult points at one with a large arrow and the
child points at the same picture on a printed card, which comes with the
program as a PDF for A4 and US Letter paper. A printable practice chart
with lines of six symbols that shrink line by line, three sheets of it,
lets a family rehearse the examination itself on paper; it does not
measure eyesight.")
include(GNUInstallDirs)
set(CPACK_STRIP_FILES ON)
# strip keeps the compiler's .comment section, which Debian's own tools drop.
install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/pikto\"
            COMMAND_ERROR_IS_FATAL ANY)
    endif()")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# dpkg-shlibdeps (from dpkg-dev) finds the libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
