#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_webcore.sh <node> <coretable> <coretable.mjs> <pikto-core.js>
#
# The web edition's core, as the page runs it, gives the desktop program's answers: the
# desktop's table of inputs and answers (coretable) and the one that Node.js
# reads off the core (coretable.mjs) are the same, line for line.
set -euo pipefail
[ $# -eq 4 ] || { echo "usage: tst_webcore.sh <node> <coretable> <coretable.mjs> <pikto-core.js>" >&2; exit 2; }
node=$1 table=$2 script=$3 core=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$table" >"$work/desktop.txt"
"$node" "$script" "$core" >"$work/web.txt"

# A table cut short on both sides would compare equal: both must hold every
# width, every row chain and the tables between them.
for file in desktop web; do
    for kind in width places layout columns moved arrow help before rows; do
        grep -q "^$kind " "$work/$file.txt" || { echo "FAIL: the $file table has no $kind lines"; exit 1; }
    done
    widths=$(grep -c '^width ' "$work/$file.txt")
    [ "$widths" -eq 3521 ] || { echo "FAIL: the $file table has $widths widths, not 3521"; exit 1; }
done
if ! cmp -s "$work/desktop.txt" "$work/web.txt"; then
    echo "FAIL: the web edition's core answers otherwise than the desktop program:"
    diff "$work/desktop.txt" "$work/web.txt" | head -n 20 || true
    exit 1
fi
echo "PASS: $(wc -l <"$work/desktop.txt") lines of answers are the same"
