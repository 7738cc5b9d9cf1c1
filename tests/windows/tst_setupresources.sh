#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_setupresources.sh <windres> <setup.exe> <Pikto.exe> <version>
#
# The installer shows the program's icon, has a version record that agrees
# with the program's, and, like the program, asks Windows for no
# administrator rights. The resource compiler writes the resources of both
# executables out as scripts, which are compared here.
set -euo pipefail
windres=$1 setup=$2 executable=$3 version=$4

source "$(dirname "$0")/../scripttest.sh"

"$windres" -i "$setup" -O rc -o "$work/setup.rc"
"$windres" -i "$executable" -O rc -o "$work/pikto.rc"

# icons <script>: the data of each icon image, one line an image, sorted.
icons() {
    awk '/RT_ICON \*\// { data = ""; inside = 1; next }
        inside && /^END$/ { print data; inside = 0; next }
        inside { data = data $0 }' "$1" | sort
}
icons "$work/setup.rc" >"$work/setup.icons"
icons "$work/pikto.rc" >"$work/pikto.icons"
[ -s "$work/pikto.icons" ] || fail "$executable has no icon"
cmp -s "$work/setup.icons" "$work/pikto.icons" ||
    fail "the installer's icon images ($(wc -l <"$work/setup.icons")) are not the program's ($(wc -l <"$work/pikto.icons"))"

# value <script> <name>: a string of the version record.
value() { sed -n "s/^ *VALUE \"$2\", \"\\(.*\\)\"\$/\\1/p" "$1"; }
numbers=${version//./, }
grep -q "^ FILEVERSION $numbers\$" "$work/setup.rc" || fail "the installer's file version is not $numbers"
[ "$(value "$work/setup.rc" FileVersion)" = "$version" ] ||
    fail "the installer's FileVersion is '$(value "$work/setup.rc" FileVersion)', not $version"
[ "$(value "$work/setup.rc" OriginalFilename)" = "$(basename "$setup")" ] ||
    fail "the installer's OriginalFilename is '$(value "$work/setup.rc" OriginalFilename)'"
for name in ProductName ProductVersion CompanyName LegalCopyright; do
    ours=$(value "$work/setup.rc" $name) program=$(value "$work/pikto.rc" $name)
    [ -n "$program" ] && [ "$ours" = "$program" ] ||
        fail "the installer's $name is '$ours', the program's '$program'"
done
product=$(sed -n 's/^ PRODUCTVERSION //p' "$work/setup.rc")
[ "$product" = "$(sed -n 's/^ PRODUCTVERSION //p' "$work/pikto.rc")" ] ||
    fail "the installer's product version $product is not the program's"

# The manifest is stored as it is, so its text is found in the file itself.
levels=$(grep -a -o 'requestedExecutionLevel level="[A-Za-z]*"' "$setup" || true)
[ "$levels" = 'requestedExecutionLevel level="asInvoker"' ] ||
    fail "the installer asks for the execution level: ${levels:-none}, not asInvoker"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $(basename "$setup") shows the program's icon, version $version, no administrator"
