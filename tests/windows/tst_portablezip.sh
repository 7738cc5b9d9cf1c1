#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_portablezip.sh <zip> <zip writer> <python> <time of the entries> <Pikto.exe>
#                    <folder of the Linux build's card and chart> <LICENSE>
#                    <list of the download's files> <name of the source archive>
#
# The portable zip holds the files of the download's list, nothing else: the
# program, the card and the chart for both papers, the licence and the README
# in English and in Polish; its text has the line ends of Windows, and the
# Polish text its own letters, not their UTF-8 bytes read as another code
# page; and it is reproducible: its entries carry one fixed time, and its
# writer gives the same bytes from the same files whatever their times,
# permissions and order. The program in it carries no time of its own link.
set -euo pipefail
zip=$1 writer=$2 python=$3 time=$4 executable=$5 card_dir=$6 license=$7 list=$8 source_archive=$9
command -v unzip >/dev/null || { echo "FAIL: unzip is missing (package unzip)"; exit 1; }
command -v iconv >/dev/null || { echo "FAIL: iconv is missing (package libc-bin)"; exit 1; }

source "$(dirname "$0")/../scripttest.sh"

# In the order of their bytes, as the writer puts them.
expected=$(LC_ALL=C sort "$list")
for name in Pikto.exe README.txt CZYTAJ.txt LICENSE.txt; do
    grep -qx "$name" <<<"$expected" || fail "the download's list names no $name"
done
names=$(unzip -Z1 "$zip")
[ "$names" = "$expected" ] || fail "the zip holds, in this order:"$'\n'"$names"$'\n'"not:"$'\n'"$expected"
unzip -tq "$zip" >/dev/null || fail "unzip finds the zip damaged"

files=$work/files
unzip -q "$zip" -d "$files"
cmp -s "$files/Pikto.exe" "$executable" || fail "Pikto.exe differs from the built $executable"
for sheet in card chart; do
    for paper in a4 letter; do
        pdf=pikto-$sheet-$paper.pdf
        cmp -s "$files/$pdf" "$card_dir/$pdf" || fail "$pdf differs from the Linux build's"
    done
done

# Every line ends in CR LF, and there is no other CR.
texts=(README.txt CZYTAJ.txt LICENSE.txt)
for text in "${texts[@]}"; do
    lines=$(tr -cd '\n' <"$files/$text" | wc -c)
    returns=$(tr -cd '\r' <"$files/$text" | wc -c)
    crlf=$(grep -c $'\r$' "$files/$text" || true)
    [ "$lines" -gt 0 ] && [ "$lines" -eq "$crlf" ] && [ "$returns" -eq "$crlf" ] ||
        fail "$text has $lines lines, $crlf of them ending in CR LF, and $returns CRs"
    [ -z "$(tail -c 1 "$files/$text")" ] || fail "$text does not end with a line end"
done
tr -d '\r' <"$files/LICENSE.txt" | cmp -s - "$license" || fail "LICENSE.txt is not $license"
# Each README names the other files, says to print at 100 %, and says where
# the source is.
for readme in README.txt CZYTAJ.txt; do
    for name in $expected; do
        [ "$name" = "$readme" ] || grep -qF "$name" "$files/$readme" || fail "$readme does not name $name"
    done
    grep -q '100 %' "$files/$readme" || fail "$readme does not say to print at 100 %"
    grep -qF "$source_archive" "$files/$readme" || fail "$readme does not name the source, $source_archive"
done
# The English text is plain ASCII. The Polish one is UTF-8 with a byte-order
# mark, by which Notepad on every Windows reads it as UTF-8, and says what a
# Polish Windows shows in its own words, with their letters.
LC_ALL=C grep -q -P '[^\x00-\x7f]' "$files/README.txt" && fail "README.txt is not plain ASCII"
[ "$(head -c 3 "$files/CZYTAJ.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
    fail "CZYTAJ.txt does not begin with a UTF-8 byte-order mark"
iconv -f UTF-8 -t UTF-8 "$files/CZYTAJ.txt" >/dev/null 2>&1 || fail "CZYTAJ.txt is not valid UTF-8"
for words in "System Windows ochronił ten komputer" "Więcej informacji" "Uruchom mimo to" \
    "Wyodrębnij wszystkie" "Rzeczywisty rozmiar" "Odinstaluj" "Licencja i kod źródłowy"; do
    grep -qF "$words" "$files/CZYTAJ.txt" || fail "CZYTAJ.txt does not say \"$words\""
done
# UTF-8 read as Windows-1250 or -1252 and written out again: "ą" becomes "Ä…",
# "ł" "Å‚", "ó" "Ã³"; none of these letters belongs in Polish text.
if garbled=$(LC_ALL=C.UTF-8 grep -n -m 3 '[ÄÅÃĹ]' "$files/CZYTAJ.txt"); then
    fail "CZYTAJ.txt holds letters garbled through another code page:"$'\n'"$garbled"
fi

# One fixed time on every entry, the given one, whenever the build ran.
fixed=$(TZ=UTC date -d "$time" +%Y%m%d.%H%M%S)
times=$(unzip -ZT "$zip" | awk '/^-/ { print $7 }' | sort -u)
[ "$times" = "$fixed" ] || fail "the entries carry the times $(echo $times), not $fixed"

# The same files, written out again with other times and permissions, under
# another umask and named in the opposite order, give the same bytes.
again=$work/again
mkdir "$again"
(
    umask 077
    cp "$files"/* "$again"
    touch -d '2001-02-03 04:05:06' "$again/Pikto.exe"
    chmod 755 "$again/README.txt"
    arguments=()
    for name in $expected; do
        arguments=("$again/$name" "${arguments[@]}")
    done
    "$python" "$writer" --time "$time" "$work/again.zip" "${arguments[@]}"
)
cmp -s "$zip" "$work/again.zip" || fail "written again from the same files, the zip has other bytes"

# The link time in the executable's header, which the linker fills in unless
# told not to.
header=$(od -An -tu4 -j60 -N4 "$executable" | tr -d ' ')
stamp=$(od -An -tu4 -j$((header + 8)) -N4 "$executable" | tr -d ' ')
[ "$stamp" -eq 0 ] || fail "Pikto.exe carries the time of its link, $(TZ=UTC date -d "@$stamp")"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $(basename "$zip"): $(echo $expected | wc -w) files, written alike every time"
