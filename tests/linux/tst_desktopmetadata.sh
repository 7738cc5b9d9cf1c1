#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_desktopmetadata.sh <cmake> <build folder> <version>
#
# Installs the build with "cmake --install" into a throw-away folder and
# checks the desktop entry and the AppStream metadata there: both are valid,
# both carry the one application id, and what they name is installed.
set -euo pipefail
cmake=$1 build=$2 version=$3

source "$(dirname "$0")/../scripttest.sh"

prefix=$work/usr
"$cmake" --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || {
    cat "$work/install.log"
    exit 1
}
share=$prefix/share
desktops=("$share"/applications/*.desktop)
metainfos=("$share"/metainfo/*.metainfo.xml)
[ ${#desktops[@]} -eq 1 ] && [ -f "${desktops[0]}" ] ||
    { echo "FAIL: expected one desktop entry, got: ${desktops[*]}"; exit 1; }
[ ${#metainfos[@]} -eq 1 ] && [ -f "${metainfos[0]}" ] ||
    { echo "FAIL: expected one metainfo file, got: ${metainfos[*]}"; exit 1; }
desktop=${desktops[0]} metainfo=${metainfos[0]}

desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $(basename "$desktop")"
appstreamcli validate --no-net --explain "$metainfo" ||
    fail "appstreamcli rejects $(basename "$metainfo")"

# The application id is reverse-DNS and names every file.
id=$(basename "$desktop" .desktop)
[[ $id =~ ^[a-z][a-z0-9]*(\.[A-Za-z][A-Za-z0-9_-]*){2,}$ ]] || fail "the id '$id' is not reverse-DNS"
[ "$(basename "$metainfo" .metainfo.xml)" = "$id" ] || fail "$(basename "$metainfo") is not named $id"
# text <element> <file>: the text of the first element of that kind.
text() { sed -n "s|.*<$1[^>]*>\\([^<]*\\)</${1%% *}>.*|\\1|p" "$2" | head -1; }
[ "$(text id "$metainfo")" = "$id" ] || fail "the metainfo id is '$(text id "$metainfo")', not $id"
[ "$(text 'launchable type="desktop-id"' "$metainfo")" = "$id.desktop" ] ||
    fail "the metainfo launches '$(text 'launchable type="desktop-id"' "$metainfo")', not $id.desktop"
binary=$(text binary "$metainfo")
[ -x "$prefix/bin/$binary" ] || fail "the metainfo provides '$binary', which is not in bin"

icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || fail "the desktop entry's icon is '$icon', not $id"
for size in 16x16 32x32 48x48 64x64 128x128 256x256; do
    [ -f "$share/icons/hicolor/$size/apps/$id.png" ] || fail "no $size icon $id.png"
done
[ -f "$share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon $id.svg"

release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -1)
[ "$release" = "$version" ] || fail "the newest release in the metainfo is '$release', not $version"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $id"
