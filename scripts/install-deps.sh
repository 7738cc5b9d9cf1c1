#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/install-deps.sh [part...]
#
# Installs the Debian packages of the parts named, or of every part when none
# is named, but only those that are missing:
#   build          building and running Pikto, and the font that the card
#                  and the chart are set in
#   headless       a virtual X server with a window manager and what takes a
#                  screenshot, for a machine without a display
#                  (scripts/screenshot.sh); the tests use it too
#   tests          the rest of what the tests of the Linux program and of its
#                  Debian package run
#   windows        the Windows build (scripts/build-windows.sh), with git and
#                  xz, which write its source archive and unpack a Qt seed
#   windows-tests  the tests of the Windows program under Wine, whose 32-bit
#                  half needs the i386 architecture, and of the download page
#                  in Chromium, driven from Node.js
#   web            the web edition: its core compiled to WebAssembly by clang
#                  against WASI's libc and libc++ and turned into JavaScript by
#                  binaryen and terser, its page written by Python and its
#                  icons packed by zopflipng
#   web-tests      the tests of the web edition, driven from Node.js in
#                  Chromium, in Firefox ESR and in WebKitGTK (its WebDriver,
#                  which starts its MiniBrowser on Xvfb)
#   all            every part (scripts/check.sh)
set -euo pipefail

declare -A parts=(
    [build]="cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev
        libfontconfig-dev fonts-dejavu-core"
    [headless]="xvfb openbox xdotool x11-utils imagemagick"
    [tests]="qt6-base-private-dev libx11-dev libxtst-dev xauth poppler-utils dpkg-dev file lintian
        desktop-file-utils appstream reuse clang-format git"
    [windows]="g++-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev ninja-build nsis
        python3 git xz-utils"
    [windows-tests]="wine wine32:i386 fonts-wine mmdebstrap unzip locales osslsigncode openssl
        chromium nodejs npm libxrender1:i386 libxrandr2:i386 libxcursor1:i386 libxi6:i386
        libxinerama1:i386 libxcomposite1:i386 libxfixes3:i386 libxxf86vm1:i386"
    [web]="clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32
        libclang-rt-14-dev-wasm32 python3 zopfli binaryen terser"
    [web-tests]="chromium firefox-esr webkit2gtk-driver xvfb nodejs npm"
)

wanted=("$@")
if [ $# -eq 0 ] || [ "$*" = all ]; then
    wanted=("${!parts[@]}")
fi
packages=()
for part in "${wanted[@]}"; do
    if [ -z "${parts[$part]:-}" ]; then
        echo "install-deps.sh: no part \"$part\"; the parts are ${!parts[*]} and all" >&2
        exit 2
    fi
    for package in ${parts[$part]}; do
        packages+=("$package")
    done
done

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# The i386 architecture only for the packages that need it.
update=
if [[ " ${packages[*]} " == *":i386 "* ]] &&
    ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
    update=yes
fi

# A package that an installed one provides is there too: NodeSource's nodejs,
# say, brings npm, and Debian's npm would conflict with it.
provided=$(dpkg-query -W -f='${db:Status-Abbrev}|${Provides}\n' | sed -n 's/^ii *|//p' |
    tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort -u)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        grep -qxF "$package" <<<"$provided" || missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && [ -z "$update" ] && exit 0

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
[ ${#missing[@]} -eq 0 ] && exit 0
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
