#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_resourcescript.sh <windres> <windows-include-dir> <pikto.rc> <pikto.manifest>
#
# Compiles the Windows resource script with a cross resource compiler, turns
# the result back into a script and checks what the executable will carry:
# the application icon group, the version record and the manifest.
set -euo pipefail
windres=$1 include_dir=$2 script=$3 manifest=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# windres on Linux runs the host's C preprocessor over the script.
"$windres" --preprocessor=cpp --preprocessor-arg=-xc --preprocessor-arg=-DRC_INVOKED \
    -D_WIN32 -I"$include_dir" -O res -i "$script" -o "$work/pikto.res"
"$windres" -J res -O rc -i "$work/pikto.res" -o "$work/decompiled.rc"

failures=0
# expect <what> <expected text> <actual text>
expect() {
    if [ "$2" != "$3" ]; then
        echo "FAIL: $1 differs (expected <, found >):"
        diff <(echo "$2") <(echo "$3") || true
        failures=$((failures + 1))
    fi
}

# The decompiled resource whose first line starts with $1, up to its END.
resource() {
    awk -v start="$1" 'index($0, start) == 1 { inside = 1 } inside { print } inside && /^END/ { exit }' \
        "$work/decompiled.rc"
}

expect "the languages of the resources" "LANGUAGE 0, 0" \
    "$(grep '^LANGUAGE' "$work/decompiled.rc" | sort -u)"

# Six images, largest first; a width and height byte of 0 means 256. Only the
# PNG-compressed first image has no fixed length.
expect "the MAINICON group" "$(cat <<'TEXT'
"\000\000\000\000", 1, 32, <png>, 1,
"\200\200\000\000", 1, 32, 0x10828L, 2,
"\100\100\000\000", 1, 32, 0x4228L, 3,
"\060\060\000\000", 1, 32, 0x25a8L, 4,
"\040\040\000\000", 1, 32, 0x10a8L, 5,
"\020\020\000\000", 1, 32, 0x468L, 6
TEXT
)" "$(resource '"MAINICON" 14 /* RT_GROUP_ICON */' | grep 'Element no' |
    sed -e 's/^ *//; s/\t.*//; 1s/0x[0-9a-f]*L/<png>/')"

# windres leaves out the fixed fields that are zero: flags, subtype and date.
expect "the version record" "$(cat <<'TEXT'
1 VERSIONINFO
 FILEVERSION 0, 1, 1, 1
 PRODUCTVERSION 0, 1, 0, 0
 FILEFLAGSMASK 0x3f
 FILEOS 0x40004
 FILETYPE 0x1
BEGIN
  BLOCK "StringFileInfo"
  BEGIN
    BLOCK "040904E4"
    BEGIN
      VALUE "Comments", "Build 0.1"
      VALUE "CompanyName", "Pikto developers"
      VALUE "FileDescription", "Pikto for non-speaking infants"
      VALUE "InternalName", "Pikto"
      VALUE "LegalCopyright", "Copyright (C) 2026 The Pikto developers. Free software under the GNU GPL version 3 or later."
      VALUE "LegalTrademarks", "Pikto is not a registered trademark"
      VALUE "OriginalFilename", "Pikto"
      VALUE "ProductName", "Pikto"
      VALUE "ProductVersion", "0.1"
      VALUE "FileVersion", "0.1.1.1"
    END
  END
  BLOCK "VarFileInfo"
  BEGIN
    VALUE "Translation", 0x409, 1252
  END
END
TEXT
)" "$(resource '1 VERSIONINFO')"

# The manifest is resource 1 of type 24; its text comes back as quoted string
# pieces with doubled quotes and escaped line ends.
manifest_text=$(resource '1 24 /* RT_MANIFEST */' | sed -e '1,2d; $d; s/^ *"//; s/"$//' |
    tr -d '\n' | sed -e 's/""/"/g')
printf '%b' "$manifest_text" >"$work/manifest"
if ! cmp -s "$manifest" "$work/manifest"; then
    echo "FAIL: the embedded manifest differs from $manifest"
    failures=$((failures + 1))
fi
lines=$(wc -l <"$manifest")
expect "the number of manifest lines that end in CR LF" "$lines" "$(grep -c $'\r$' "$manifest")"

[ "$failures" -eq 0 ] && echo "PASS: icon group, version record and manifest"
exit "$failures"
