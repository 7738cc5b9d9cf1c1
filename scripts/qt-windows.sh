#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/qt-windows.sh [--name]
#
# Builds a static Qt for 32-bit Windows from Debian's own qt6-base source, of
# the same version as the host Qt whose moc, rcc and uic it borrows, and
# prints the folder it is installed in. The build takes about 20 minutes on
# two cores, so it is kept in a cache outside the project (PIKTO_CACHE, by
# default ~/.cache/pikto) and made again only when the Qt version or what
# builds it changes: scripts/qt-windows-build.sh, the options, the changes to
# the source (scripts/qt-windows.patch) or the toolchain file. An interrupted
# build resumes where it stopped.
#
# A folder named in PIKTO_QT_SEED may offer a prebuilt copy of exactly this
# build, as <name>.tar.xz; it is unpacked in place of the build when its
# checksum is the one recorded for that name in scripts/qt-windows.sha256.
#
# With --name, it prints the name of that build, <name>, and builds nothing.
set -euo pipefail
name_only=
if [ $# -eq 1 ] && [ "$1" = --name ]; then
    name_only=yes
elif [ $# -gt 0 ]; then
    echo "qt-windows.sh: unknown arguments $*; usage: bash scripts/qt-windows.sh [--name]" >&2
    exit 2
fi
cd "$(dirname "$0")/.."

version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$(cat scripts/qt-windows-build.sh scripts/qt-windows.options scripts/qt-windows.patch \
    cmake/mingw-i686.cmake | sha256sum | cut -c1-12)
name=qt-${version%%+*}-win32-static-$key
if [ -n "$name_only" ]; then
    echo "$name"
    exit 0
fi
cache=${PIKTO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pikto}
mkdir -p "$cache"
cache=$(cd "$cache" && pwd)
prefix=$cache/$name

exec 9>"$cache/$name.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

seed=${PIKTO_QT_SEED:+$PIKTO_QT_SEED/$name.tar.xz}
if [ -n "$seed" ] && [ -f "$seed" ]; then
    if grep " $name.tar.xz\$" scripts/qt-windows.sha256 |
        (cd "$PIKTO_QT_SEED" && sha256sum --check --status); then
        echo "Unpacking the prebuilt $seed" >&2
        rm -rf "$prefix"
        tar -xJf "$seed" -C "$cache"
        if [ -f "$prefix/.complete" ]; then
            echo "$prefix"
            exit 0
        fi
        echo "$seed holds no complete $name; building it instead" >&2
        rm -rf "$prefix"
    else
        echo "Not taking $seed: its checksum is not the one recorded for it" >&2
    fi
fi

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)

# Debian's source packages, through a deb-src twin of the machine's own
# Debian archive entries.
if ! apt-cache showsrc qt6-base 2>/dev/null | grep -qx "Version: $version"; then
    src_list=/etc/apt/sources.list.d/pikto-debian-src.sources
    shopt -s nullglob
    for list in /etc/apt/sources.list.d/*.sources; do
        [ "$list" = "$src_list" ] && continue
        grep -q '^Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg' "$list" &&
            sed 's/^Types: deb$/Types: deb-src/' "$list"
    done | "${sudo[@]}" tee "$src_list" >/dev/null
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list |
            "${sudo[@]}" tee "${src_list%.sources}.list" >/dev/null
    fi
    "${sudo[@]}" apt-get update -q >&2
fi

work=$cache/$name.work
mkdir -p "$work/debian"
(cd "$work/debian" && apt-get source --download-only "qt6-base=$version" >&2)
bash scripts/qt-windows-build.sh "$work/debian/qt6-base_${version#*:}.dsc" "$work" "$prefix" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
