#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs the Debian packages that building, running and testing Pikto need,
# but only those that are missing. The Windows build runs under Wine, whose
# 32-bit half needs the i386 architecture.
set -euo pipefail

packages=(
    cmake g++ make ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-base-private-dev qt6-svg-dev libgl-dev
    libfontconfig-dev
    libx11-dev libxtst-dev
    xvfb xauth openbox xdotool x11-utils imagemagick
    poppler-utils dpkg-dev file lintian desktop-file-utils appstream reuse clang-format git
    g++-mingw-w64-i686-posix binutils-mingw-w64-i686 mingw-w64-i686-dev
    wine wine32:i386 fonts-wine mmdebstrap nsis python3 unzip
    libxrender1:i386 libxrandr2:i386 libxcursor1:i386 libxi6:i386
    libxinerama1:i386 libxcomposite1:i386 libxfixes3:i386 libxxf86vm1:i386
)

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

update=
if ! dpkg --print-foreign-architectures | grep -qx i386; then
    "${sudo[@]}" dpkg --add-architecture i386
    update=yes
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && [ -z "$update" ] && exit 0

echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -q
[ ${#missing[@]} -eq 0 ] && exit 0
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
