#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_qtseed.sh <checkout>
#
# scripts/qt-windows-seed.sh says when the static Qt that it packs came from
# a seed rather than from a build, and only then. In a copy of the
# checkout's scripts, whose scripts/qt-windows.sha256 records a seed that
# the test makes, a stand-in for the Qt, it packs a Qt that
# scripts/qt-windows.sh unpacked from that seed, and one that lies in the
# cache folder as a build leaves it.
set -euo pipefail
checkout=$1
source "$(dirname "$0")/../scripttest.sh"

copy=$work/checkout
mkdir -p "$copy/scripts" "$copy/cmake"
cp "$checkout"/scripts/qt-windows{.sh,-seed.sh,-build.sh,.options,.patch} "$copy/scripts"
cp "$checkout/cmake/mingw-i686.cmake" "$copy/cmake"
# The name that scripts/qt-windows.sh gives this Qt.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
key=$(cd "$copy" && cat scripts/qt-windows-build.sh scripts/qt-windows.options scripts/qt-windows.patch \
    cmake/mingw-i686.cmake | sha256sum | cut -c1-12)
name=qt-${version%%+*}-win32-static-$key

# qt <folder>: a stand-in for the Qt, complete, in <folder>/<name>.
qt() {
    mkdir -p "$1/$name/lib"
    echo "a library" >"$1/$name/lib/libQt6Core.a"
    touch "$1/$name/.complete"
}
qt "$work/made"
mkdir "$work/seed"
tar -C "$work/made" -cJf "$work/seed/$name.tar.xz" "$name"
(cd "$work/seed" && sha256sum "$name.tar.xz") >"$copy/scripts/qt-windows.sha256"
qt "$work/built"

# name|cache folder|seed folder|whether the warning is given
rows=(
    "a Qt unpacked from a seed|$work/seeded|$work/seed|warned"
    "a Qt as a build leaves it|$work/built||not warned"
)
for index in "${!rows[@]}"; do
    IFS='|' read -r what cache seed warned <<<"${rows[index]}"
    mkdir "$work/out-$index"
    if ! PIKTO_CACHE=$cache PIKTO_QT_SEED=$seed bash "$copy/scripts/qt-windows-seed.sh" "$work/out-$index" \
        >"$work/$index.out" 2>"$work/$index.err"; then
        fail "$what: qt-windows-seed.sh failed: $(cat "$work/$index.err")"
        continue
    fi
    [ -f "$cache/$name/.complete" ] || fail "$what: the cache folder holds no Qt: $(cat "$work/$index.err")"
    (cd "$work/out-$index" && sha256sum --check --status "$work/$index.out") ||
        fail "$what: qt-windows-seed.sh printed '$(cat "$work/$index.out")', not the checksum of what it packed"
    if grep -qF "$name came from the seed $seed/$name.tar.xz, not from a build" "$work/$index.err"; then
        [ "$warned" = warned ] || fail "$what: qt-windows-seed.sh says it came from a seed: $(cat "$work/$index.err")"
    else
        [ "$warned" = "not warned" ] || fail "$what: qt-windows-seed.sh does not say it came from a seed: $(cat "$work/$index.err")"
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: qt-windows-seed.sh says when the Qt it packs came from a seed, and only then"
