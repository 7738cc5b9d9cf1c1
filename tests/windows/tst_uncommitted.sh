#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_uncommitted.sh <git> <cmake> <writesourcearchive.cmake> <git checkout>
#
# The source archive is written from a checkout that is the same as its
# commit, and not from one with changes that are not committed, whatever
# they are: the downloads beside it would not be built from the source in it.
# The archive of an earlier build is removed then, and the build says why.
set -euo pipefail
git=$1 cmake=$2 script=$3 checkout=$4

source "$(dirname "$0")/../scripttest.sh"

clone=$work/clone
"$git" clone --quiet --no-hardlinks "$checkout" "$clone"
echo "How the Qt is made" >"$work/note.txt"
archive=$work/source.tar.xz
write() {
    "$cmake" -DGIT="$git" -DCHECKOUT="$clone" -DFOLDER=source -DNOTE="$work/note.txt" \
        -DARCHIVE="$archive" -P "$script" >"$work/output" 2>&1
}

write || fail "the clean checkout's archive is not written: $(cat "$work/output")"
[ -f "$archive" ] || fail "the clean checkout writes no archive"
tar -tJf "$archive" >"$work/entries"
grep -qx source/README.md "$work/entries" || fail "the archive holds no source/README.md"

while IFS='|' read -r change command; do
    write || fail "the clean checkout's archive is not written again: $(cat "$work/output")"
    (cd "$clone" && eval "$command")
    if ! write; then
        fail "with $change, the archive's writer fails: $(cat "$work/output")"
    elif [ -e "$archive" ]; then
        fail "with $change, the archive is there"
    elif ! tr -s '\n ' '  ' <"$work/output" | grep -q "has changes that are not committed"; then
        fail "with $change, the build does not say why it writes no archive: $(cat "$work/output")"
    fi
    (cd "$clone" && "$git" reset --quiet --hard && "$git" clean --quiet -fd)
done <<'CHANGES'
a changed file|echo more >>README.md
a new file|echo new >new-file.txt
a staged change|echo more >>README.md && git add README.md
a removed file|rm README.md
CHANGES

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the source archive is written from a clean checkout only, and removed after any change"
