#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_setupreproducible.sh <setup.exe> <setup-files.nsh> <icon> <setup.nsi> <makensis> [<option>]...
#
# The installer is reproducible: written again from the same files, copied
# into another folder with other times and permissions under another umask,
# it has the same bytes.
set -euo pipefail
setup=$1 files=$2 icon=$3 script=$4
shift 4

source "$(dirname "$0")/../scripttest.sh"

# The files that the installer's list names, and the folder they lie in.
mapfile -t installed < <(sed -n 's/^ *File "\(.*\)"$/\1/p' "$files")
[ ${#installed[@]} -gt 0 ] || { echo "FAIL: $files names no file"; exit 1; }
download=$(dirname "${installed[0]}")

again="$work/another folder"
mkdir "$again"
(
    umask 077
    for file in "${installed[@]}" "$icon"; do
        cp "$file" "$again"
    done
    touch -d '2001-02-03 04:05:06' "$again"/*
    chmod 755 "$again/README.txt"
)
sed "s|\"$download/|\"$again/|" "$files" >"$work/files.nsh"
grep -q -F "$download" "$work/files.nsh" && fail "the list names $download still"
output=$work/$(basename "$setup")
(cd "$work" && "$@" -DFILES="$work/files.nsh" -DICON="$again/$(basename "$icon")" -DOUTFILE="$output" \
    "$script" >/dev/null)
cmp -s "$setup" "$output" ||
    fail "written again from the same files, the installer differs in $(cmp -l "$setup" "$output" | wc -l) bytes"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $(basename "$setup"), written again from copies of its ${#installed[@]} files, is the same"
