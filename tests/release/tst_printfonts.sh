#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_printfonts.sh <card tool> <folder of the download's card and chart>
#                   <install-deps.sh> <docs folder> <circle.svg> <square.svg> <house.svg> <apple.svg>
#                   <the card tool as the build runs it>...
#
# The card and the chart are the same bytes on any machine that has the font
# packages that the build installs, whatever else it has: written again where
# fontconfig offers those packages' fonts alone, in a folder of its own and
# with fontconfig's own settings (hinting among them) left at their defaults,
# they equal the download's. Where their face is missing, the tool refuses,
# names it and writes nothing, rather than set the text in another face.
# The build's own run of the tool takes its face from the package, not a
# DejaVu Sans of another version among the user's fonts (~/.fonts). The
# pictures of the card and the chart in docs/ are the first pages of the PDFs.
set -euo pipefail
card=$1 download=$2 install_deps=$3 docs=$4
symbols=("${@:5:4}")
build_card=("${@:9}")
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

# A DejaVu Sans Book of a newer version, which fontconfig prefers, among the
# user's fonts, with every glyph wider, does not reach the build's PDFs.
mkdir -p "$work/home/.fonts"
python3 - "$(printf '%s\n' "${fonts[@]}" | grep '/DejaVuSans\.ttf$')" "$work/home/.fonts/DejaVuSans.ttf" <<'EOF'
import struct
import sys

font = bytearray(open(sys.argv[1], "rb").read())
tables = {}
for index in range(struct.unpack_from(">H", font, 4)[0]):
    tag, _, offset, _ = struct.unpack_from(">4sIII", font, 12 + 16 * index)
    tables[tag] = offset
struct.pack_into(">I", font, tables[b"head"] + 4, 99 << 16)
for glyph in range(struct.unpack_from(">H", font, tables[b"hhea"] + 34)[0]):
    width = struct.unpack_from(">H", font, tables[b"hmtx"] + 4 * glyph)[0]
    struct.pack_into(">H", font, tables[b"hmtx"] + 4 * glyph, width + 200)
open(sys.argv[2], "wb").write(font)
EOF
for sheet in card chart; do
    pdf=pikto-$sheet-a4.pdf
    option=()
    [ "$sheet" = chart ] && option=(--chart)
    if ! HOME=$work/home "${build_card[@]}" "${option[@]}" a4 "$work/home/$pdf" "${symbols[@]}" 2>"$work/home/errors"; then
        fail "with another DejaVu Sans in ~/.fonts, the build's card tool fails: $(cat "$work/home/errors")"
    elif ! cmp -s "$work/home/$pdf" "$download/$pdf"; then
        fail "with another DejaVu Sans in ~/.fonts, the build's card tool writes another $pdf"
    fi
done

# The pictures in docs/, rendered again as README.md says.
if ! command -v pdftoppm >/dev/null; then
    fail "pdftoppm is missing: install the Debian package poppler-utils"
else
    for sheet in card chart; do
        pdftoppm -png -f 1 -l 1 -scale-to 480 -singlefile "$download/pikto-$sheet-a4.pdf" "$work/$sheet"
        cmp -s "$work/$sheet.png" "$docs/$sheet.png" ||
            fail "docs/$sheet.png is not the first page of pikto-$sheet-a4.pdf: remake it as README.md says"
    done
fi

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
echo "PASS: the card and the chart are the same with the fonts of $packages alone and with another DejaVu Sans in ~/.fonts, refused without DejaVu Sans Book, and pictured in docs/"
