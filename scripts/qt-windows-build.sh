#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/qt-windows-build.sh <source.dsc> <work> <prefix>
#
# Builds the static Qt for 32-bit Windows from Debian's qtbase source package
# <source.dsc> in the folder <work> and installs it into <prefix>: the source
# changed by scripts/qt-windows.patch, configured with the options in
# scripts/qt-windows.options and compiled with cmake/mingw-i686.cmake.
# scripts/qt-windows.sh calls it, and keys its cache on this file too. An
# interrupted build resumes where it stopped.
#
# The same source gives the same bytes in whatever folders it is built. No
# install prefix is compiled in (the options make Qt relocatable), and the
# compiler writes the build's folders as "." (the toolchain file). Qt is
# configured for the prefix /<name of prefix> and installed under a staging
# folder, so that the files for CMake and qmake name that prefix. The few of
# them that name the folder the build ran in, <work>, name /<name>.work
# instead; scripts/qt-windows.sh then checks that no file names the checkout
# or the cache folder.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
dsc=$1 work=$2 prefix=$3
name=$(basename "$prefix")

if [ ! -f "$work/source.done" ]; then
    rm -rf "$work/qtbase"
    dpkg-source -x "$dsc" "$work/qtbase"
    patch --quiet -d "$work/qtbase" -p1 <"$project/scripts/qt-windows.patch"
    # Qt's toolchain file names the one it was built with, which lies in the
    # work folder rather than in the checkout.
    cp "$project/cmake/mingw-i686.cmake" "$work"
    touch "$work/source.done"
fi

mapfile -t options < <(grep -v -e '^#' -e '^$' "$project/scripts/qt-windows.options")
mkdir -p "$work/build"
cd "$work/build"
if [ ! -f build.ninja ]; then
    # shellcheck disable=SC2068 # an option and its value share a line
    "$work/qtbase/configure" -prefix "/$name" -qt-host-path /usr ${options[@]} \
        -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$work/mingw-i686.cmake" \
        -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(gcc -print-multiarch)/cmake"
fi
cmake --build . --parallel "$(nproc)"

stage=$work/stage
rm -rf "$stage"
DESTDIR=$stage cmake --install .
mapfile -d '' -t naming_work < <(grep -rlIZF "$work" "$stage")
if [ ${#naming_work[@]} -gt 0 ]; then
    from=$work to=/$name.work perl -pi -e 's/\Q$ENV{from}\E/$ENV{to}/g' "${naming_work[@]}"
fi
rm -rf "$prefix"
mv "$stage/$name" "$prefix"
