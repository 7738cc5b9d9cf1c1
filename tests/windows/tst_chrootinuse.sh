#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_chrootinuse.sh
#
# scripts/wine-chroot.sh removes the chroots that other versions of it made,
# but not one that a session of scripts/in-wine-chroot.sh runs in, though the
# session's mounts lie in namespaces of its own: in a cache folder of the
# test's own, beside a chroot that passes for this version's, a session runs
# in an older chroot while wine-chroot.sh runs, and finds its chroot whole to
# its end; the next run of wine-chroot.sh removes it. Needs root, as both
# scripts do; run as another user, the test reports itself skipped.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: sessions of in-wine-chroot.sh and wine-chroot.sh need root"
    exit 77
fi
source "$(dirname "$0")/../scripttest.sh"
scripts=$(realpath "$(dirname "$0")/../../scripts")
cache=$work/cache

# fake_chroot <folder>: a chroot with the files that the scripts look for,
# and none of the programs.
fake_chroot() {
    mkdir -p "$1/proc" "$1/usr/bin" "$1/usr/lib/wine"
    install -m 755 /dev/null "$1/usr/bin/qemu-i386"
    install -m 755 /dev/null "$1/usr/lib/wine/wine64"
    install -m 755 /dev/null "$1/usr/lib/wine/wine"
    touch "$1/.complete"
}
# This version's chroot lies where wine-chroot.sh names it, by its checksum.
current=$cache/wine-trixie-$(sha256sum "$scripts/wine-chroot.sh" | cut -c1-12)
older=$cache/wine-trixie-000000000000
fake_chroot "$current"
fake_chroot "$older"

# wine_chroot <name>: runs wine-chroot.sh on the test's cache folder, with
# its output in $work/<name>.out and its messages in $work/<name>.err.
wine_chroot() {
    PIKTO_CACHE=$cache bash "$scripts/wine-chroot.sh" >"$work/$1.out" 2>"$work/$1.err" ||
        fail "wine-chroot.sh failed, $1: $(cat "$work/$1.err")"
    [ "$(cat "$work/$1.out")" = "$current" ] ||
        fail "wine-chroot.sh printed '$(cat "$work/$1.out")', not $current, $1"
}

echo "A session in the older chroot, while wine-chroot.sh runs"
mkfifo "$work/finish"
bash "$scripts/in-wine-chroot.sh" "$older" bash -c '
    touch "$2/started"
    read -r _ <"$2/finish"
    [ -x "$1/usr/bin/qemu-i386" ] && [ -e "$1/proc/self" ] || { echo "the chroot was gone"; exit 1; }' \
    in-wine-chroot "$older" "$work" >"$work/session.out" 2>"$work/session.err" &
session=$!
at_exit "kill -KILL $session 2>/dev/null"
started() { [ -e "$work/started" ]; }
until_within 60 started || { cat "$work/session.err"; echo "FAIL: the session did not start"; exit 1; }
wine_chroot "while the session runs"
[ -d "$older" ] || fail "wine-chroot.sh removed the older chroot while a session ran in it"
grep -q -F "a session uses $older" "$work/while the session runs.err" ||
    fail "wine-chroot.sh did not say why it left the older chroot: $(cat "$work/while the session runs.err")"
echo >"$work/finish"
wait "$session" || fail "the session failed: $(cat "$work/session.out" "$work/session.err")"

echo "wine-chroot.sh once the session has ended"
wine_chroot "after the session"
[ ! -e "$older" ] || fail "wine-chroot.sh left the older chroot after its session had ended"
[ -d "$current" ] || fail "wine-chroot.sh removed this version's chroot"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: wine-chroot.sh leaves an older chroot while a session uses it, and removes it afterwards"
