#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/build-windows.sh [--tests]
#
# Installs what is missing and builds the Windows program,
# build-windows/Pikto.exe: one static 32-bit executable. The static Qt
# it links comes from scripts/qt-windows.sh, which builds it once and keeps
# it in a cache. Beside it go what a Windows user downloads: the portable
# build-windows/Pikto-<version>-windows.zip, the installer
# build-windows/Pikto-<version>-setup.exe and, from a git checkout, the
# source build-windows/Pikto-<version>-source.tar.xz; and the download page,
# build-windows/site/, with Pikto in the browser from the native build. With
# --tests, also what the tests of the Windows program need, for ctest
# --test-dir build-windows.
set -euo pipefail
cd "$(dirname "$0")/.."
tests=OFF
while [ $# -gt 0 ]; do
    case $1 in
    --tests) tests=ON; shift ;;
    *) echo "build-windows.sh: unknown option $1; usage: bash scripts/build-windows.sh [--tests]" >&2; exit 2 ;;
    esac
done

# The native build in build/ lends the tools that render the artwork. Built
# for the program alone, it is configured without the tests, whose programs
# (the headless part) it would otherwise look for; a build/ that exists is
# kept as it is. For the tests, its desktop test drives the program, its
# resource test reads the executable's resources, and its card and chart are
# what the Windows download's are compared with: a build/ that
# scripts/start.sh made without the tests is given them.
targets=(renderartwork iconfile card piktowebapp)
if [ "$tests" = ON ]; then
    bash scripts/install-deps.sh build headless tests windows windows-tests web
    grep -qx 'BUILD_TESTING:BOOL=ON' build/CMakeCache.txt 2>/dev/null || cmake --preset dev
    targets+=(tst_desktop tst_windowsresources piktoprintables)
else
    bash scripts/install-deps.sh build windows web
    [ -f build/CMakeCache.txt ] || cmake --preset start
fi
# The download page offers Pikto in the browser, which the native build writes.
grep -qx 'PIKTO_WEB:BOOL=ON' build/CMakeCache.txt || cmake -S . -B build -DPIKTO_WEB=ON
qt=$(bash scripts/qt-windows.sh)
cmake --build build --parallel "$(nproc)" --target "${targets[@]}"

# Qt's toolchain file loads the one Qt was built with, from this checkout.
# A build-windows/ made with another Qt (other options) is configured afresh,
# since CMake keeps the toolchain of a folder's first configuration.
# A folder set to sign signs still when it is configured afresh.
fresh=()
if [ -f build-windows/CMakeCache.txt ] &&
    ! grep -qxF "Qt6_DIR:PATH=$qt/lib/cmake/Qt6" build-windows/CMakeCache.txt; then
    fresh=(--fresh)
    if [ -z "${PIKTO_SIGN_COMMAND-}" ]; then
        PIKTO_SIGN_COMMAND=$(sed -n 's/^PIKTO_SIGN_COMMAND:STRING=//p' build-windows/CMakeCache.txt)
        export PIKTO_SIGN_COMMAND
    fi
fi
cmake "${fresh[@]}" -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$PWD/cmake/mingw-i686.cmake" \
    -DPIKTO_HOST_BUILD="$PWD/build" -DPIKTO_WARNINGS_AS_ERRORS=ON -DBUILD_TESTING="$tests"
cmake --build build-windows --parallel "$(nproc)"
