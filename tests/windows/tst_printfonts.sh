#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_printfonts.sh <card tool> <folder of the download's card and chart>
#                   <install-deps.sh> <circle.svg> <square.svg> <house.svg> <apple.svg>
#
# The card and the chart are the same bytes on any machine that has the font
# packages that the build installs, whatever else it has: written again where
# fontconfig offers those packages' fonts alone, in a folder of its own and
# with fontconfig's own settings (hinting among them) left at their defaults,
# they equal the download's. Where their face is missing, the tool refuses,
# names it and writes nothing, rather than set the text in another face.
set -euo pipefail
card=$1 download=$2 install_deps=$3
shift 3
symbols=("$@")
command -v dpkg >/dev/null || { echo "FAIL: dpkg is missing"; exit 1; }

source "$(dirname "$0")/../scripttest.sh"

# The fonts of the font packages in the build's part of the Debian packages.
packages=$(sed -n '/^ *\[build\]=/,/"$/p' "$install_deps" | grep -o 'fonts-[a-z0-9-]*' || true)
[ -n "$packages" ] || { echo "FAIL: $install_deps installs no font for the build"; exit 1; }
packages=$(echo $packages)
# shellcheck disable=SC2086 # one package a word
mapfile -t fonts < <(dpkg -L $packages | grep -E '\.(ttf|otf)$' || true)
[ ${#fonts[@]} -gt 0 ] || { echo "FAIL: the packages $packages hold no font"; exit 1; }

# offer <name> <font file>...: a fontconfig configuration, $work/<name>.conf,
# that offers those fonts and nothing else.
offer() {
    local name=$1
    shift
    mkdir "$work/$name"
    [ $# -eq 0 ] || ln -s -t "$work/$name" "$@"
    cat >"$work/$name.conf" <<EOF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$work/$name</dir><cachedir>$work/$name.cache</cachedir></fontconfig>
EOF
}

# write <configuration> <sheet> <paper> <output>: the card tool's status.
write() {
    local option=()
    [ "$2" = chart ] && option=(--chart)
    FONTCONFIG_FILE=$work/$1.conf "$card" "${option[@]}" "$3" "$4" "${symbols[@]}" 2>"$4.errors"
}

offer declared "${fonts[@]}"
for sheet in card chart; do
    for paper in a4 letter; do
        pdf=pikto-$sheet-$paper.pdf
        if ! write declared "$sheet" "$paper" "$work/$pdf"; then
            fail "with the fonts of $packages alone, $pdf is not written: $(cat "$work/$pdf.errors")"
        elif ! cmp -s "$work/$pdf" "$download/$pdf"; then
            fail "with the fonts of $packages alone, $pdf differs from the download's"
        fi
    done
done

# The family without its Book face (its bold face may stand in), and no font
# at all.
mapfile -t others < <(printf '%s\n' "${fonts[@]}" | grep -v '/DejaVuSans\.ttf$')
offer without-book "${others[@]}"
offer none
for offered in without-book none; do
    for sheet in card chart; do
        output=$work/$offered-$sheet.pdf
        if write "$offered" "$sheet" a4 "$output"; then
            fail "offered $offered, the $sheet is written without DejaVu Sans Book"
            continue
        fi
        grep -q -F "DejaVu Sans Book is missing" "$output.errors" ||
            fail "offered $offered, the $sheet's refusal names no DejaVu Sans Book: $(cat "$output.errors")"
        [ ! -e "$output" ] || fail "offered $offered, the refused $sheet is written all the same"
    done
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the card and the chart are the same with the fonts of $packages alone, and refused without DejaVu Sans Book"
