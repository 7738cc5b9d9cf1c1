#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_uncommitted.sh <git> <cmake> <writesourcearchive.cmake> <git checkout>
#
# The source archive is written from a checkout that is the same as its
# commit, and not from one with changes that are not committed, whatever
# they are: the downloads beside it would not be built from the source in it.
# The archive of an earlier build is removed then, and the build says why;
# also for changes that git status does not show, and where git fails.
set -euo pipefail
git=$1 cmake=$2 script=$3 checkout=$4

source "$(dirname "$0")/../scripttest.sh"

echo "How the Qt is made" >"$work/note.txt"
clone=$work/clone
archive=$work/source.tar.xz
write() {
    "$cmake" -DGIT="$git" -DCHECKOUT="$clone" -DFOLDER=source -DNOTE="$work/note.txt" \
        -DARCHIVE="$archive" -P "$script" >"$work/output" 2>&1
}
# A fresh clone, and its archive.
clean_clone() {
    rm -rf "$clone" "$archive"
    "$git" clone --quiet --no-hardlinks "$checkout" "$clone"
    write || fail "the clean checkout's archive is not written: $(cat "$work/output")"
    [ -f "$archive" ] || fail "the clean checkout writes no archive"
}

clean_clone
tar -tJf "$archive" >"$work/entries"
grep -qx source/README.md "$work/entries" || fail "the archive holds no source/README.md"

# Changes that git status shows, and those that it hides by the user's
# settings or by marks in the index.
while IFS='|' read -r change command; do
    clean_clone
    (cd "$clone" && eval "$command")
    if ! write; then
        fail "with $change, the archive's writer fails: $(cat "$work/output")"
    elif [ -e "$archive" ]; then
        fail "with $change, the archive is there"
    elif ! tr -s '\n ' '  ' <"$work/output" | grep -q "has changes that are not committed"; then
        fail "with $change, the build does not say why it writes no archive: $(cat "$work/output")"
    fi
done <<'CHANGES'
a changed file|echo more >>README.md
a new file|echo new >new-file.txt
a staged change|echo more >>README.md && git add README.md
a removed file|rm README.md
a new file under status.showUntrackedFiles=no|git config status.showUntrackedFiles no && echo new >new-file.txt
a new file that .git/info/exclude names|echo new-file.txt >>.git/info/exclude && echo new >new-file.txt
a new file that the user's core.excludesFile names|echo new-file.txt >../excludes && git config core.excludesFile ../excludes && echo new >new-file.txt
a new .gitignore that hides itself and a new file|printf '*\n' >src/.gitignore && echo new >src/new.cpp
a changed file marked assume-unchanged|echo more >>README.md && git update-index --assume-unchanged README.md
a changed file marked skip-worktree|echo more >>README.md && git update-index --skip-worktree README.md
CHANGES

# A checkout that git refuses to read, as one owned by another user (which
# git's own knob makes it take this one for), fails the build with git's
# words and leaves no archive of an earlier build.
clean_clone
if GIT_TEST_ASSUME_DIFFERENT_OWNER=1 write; then
    fail "with a checkout that git refuses to read, the archive's writer succeeds: $(cat "$work/output")"
else
    grep -q "dubious ownership" "$work/output" ||
        fail "with a checkout that git refuses to read, the build does not give git's words: $(cat "$work/output")"
fi
[ ! -e "$archive" ] || fail "with a checkout that git refuses to read, the earlier archive is there"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the source archive is written from a clean checkout only, removed after any change, and git's failures reported"
