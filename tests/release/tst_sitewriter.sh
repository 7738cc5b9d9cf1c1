#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_sitewriter.sh <site> <writer command>...
#
# The download page's writer, run again with the build's own inputs into
# another folder, writes the same files, byte for byte. Each page has every
# section of its README and every download with its checksum. Given an input
# that lacks a fact the page takes from it, or a download that is not the one
# SHA256SUMS lists, it refuses, names the fault and writes nothing.
set -euo pipefail
site=$1
shift
command=("$@")

source "$(dirname "$0")/../scripttest.sh"
source "$(dirname "$0")/../writertest.sh"

writes_again --site "$site"

# Each page says what its README says, section by section, and lists every
# download with its checksum.
for page_readme in "index.html|pl=" "en.html|en="; do
    page=${page_readme%%|*}
    readme=$(printf '%s\n' "${command[@]}" | sed -n "s/^${page_readme#*|}//p")
    headings=$(tr -d '\r' <"$readme" | sed 's/^\xef\xbb\xbf//' | awk 'prev != "" && /^-+$/ && length($0) == length(prev) { print prev } { prev = $0 }')
    [ -n "$headings" ] || fail "$readme has no sections"
    while read -r heading; do
        grep -qF ">$heading</h2>" "$site/$page" || fail "$page lacks the section '$heading' of $(basename "$readme")"
    done <<<"$headings"
    while read -r checksum name; do
        grep -qF "<code>$checksum</code>" "$site/$page" && grep -qF "href=\"$name\"" "$site/$page" ||
            fail "$page does not list $name with its checksum"
    done <"$(printf '%s\n' "${command[@]}" | grep -A1 -x -- --checksums | tail -1)"
done

metainfo=$(value_of --metainfo)
readme=$(value_of --packaging)
checksums=$(value_of --checksums)
sed '/<summary xml:lang="pl">/d' "$metainfo" >"$work/no-polish-summary.xml"
sed '/^## Packaging/,/^## /{/^    /d}' "$readme" >"$work/no-commands.md"
mkdir "$work/downloads"
# Each checksum with its first digit changed.
while read -r checksum name; do
    ln -s "$(realpath "$(dirname "$checksums")")/$name" "$work/downloads/$name"
    [ "${checksum:0:1}" = 0 ] && digit=1 || digit=0
    echo "$digit${checksum:1}  $name"
done <"$checksums" >"$work/downloads/SHA256SUMS"

# case <name> <option> <file> <words the refusal says>
cases=(
    "a metainfo without a Polish summary|--metainfo|$work/no-polish-summary.xml|no summary or description in the language pl"
    "a README.md whose Packaging section gives no commands|--packaging|$work/no-commands.md|gives no commands in its Packaging section"
    "a download that is not the file SHA256SUMS lists|--checksums|$work/downloads/SHA256SUMS|is not the file that SHA256SUMS lists"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name option file words <<<"$row"
    with "$option" "$file"
    output=$work/refused
    if "${replaced[@]}" --site "$output" >"$work/log" 2>&1; then
        fail "$name: the writer wrote a site"
    else
        grep -qF "$words" "$work/log" || fail "$name: the writer said '$(cat "$work/log")', not '$words'"
    fi
    [ ! -e "$output" ] || fail "$name: the writer left $output behind"
done

# Under the umask 077, too, everyone may read the site, as a web server
# reads it as another user.
if ! (umask 077 && "${command[@]}" --site "$work/private/site"); then
    fail "the writer failed under the umask 077"
else
    unreadable=$(find "$work/private/site" \( -type d ! -perm 755 \) -o \( -type f ! -perm 644 \) -printf '%m %P\n')
    [ -z "$unreadable" ] || fail "under the umask 077, the site has files not 0644 or folders not 0755:"$'\n'"$unreadable"
fi

# A build from a tree with changes that are not committed writes no source
# archive, and the page offers none: no link, no text that names it and no
# way to build it on Linux.
mkdir "$work/no-source"
while read -r checksum name; do
    [[ $name == *-source.tar.xz ]] && continue
    ln -s "$(realpath "$(dirname "$checksums")")/$name" "$work/no-source/$name"
    echo "$checksum  $name"
done <"$checksums" >"$work/no-source/SHA256SUMS"
with --checksums "$work/no-source/SHA256SUMS"
if ! "${replaced[@]}" --site "$work/no-source/site" >"$work/log" 2>&1; then
    fail "without a source archive, the writer failed: $(cat "$work/log")"
else
    for page in index.html en.html; do
        offered=$(grep -e '-source\.tar\.xz' -e 'id="linux"' "$work/no-source/site/$page" || true)
        [ -z "$offered" ] || fail "without a source archive, $page offers it:"$'\n'"$offered"
    done
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the same site again, readable by everyone, offering no missing download, and ${#cases[@]} faults refused"
