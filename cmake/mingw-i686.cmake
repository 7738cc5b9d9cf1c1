# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Cross-compiling for 32-bit Windows with Debian's MinGW-w64 (posix thread
# model, which Qt's threads need). Used to build Qt itself; Pikto is then
# configured with the toolchain file that Qt installs, which loads this one.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triple i686-w64-mingw32)
set(CMAKE_C_COMPILER ${triple}-gcc-posix)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
set(CMAKE_RC_COMPILER ${triple}-windres)
set(CMAKE_AR ${triple}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${triple}-gcc-ranlib-posix CACHE FILEPATH "")
# No unwind tables in code built without exceptions, as most of Qt is: no
# exception passes through it, and the tables would only make it bigger. The
# folders that a build runs in are written as "." (as in __FILE__), so that
# the same source gives the same objects wherever it is built; the build
# folder's name comes last, since it wins where it lies in the source. The
# maps are quoted, since the flags are split at spaces, which a folder's
# path may hold.
set(CMAKE_C_FLAGS_INIT "-fno-asynchronous-unwind-tables \"-ffile-prefix-map=${CMAKE_SOURCE_DIR}=.\" \
\"-ffile-prefix-map=${CMAKE_BINARY_DIR}=.\"")
set(CMAKE_CXX_FLAGS_INIT ${CMAKE_C_FLAGS_INIT})
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
