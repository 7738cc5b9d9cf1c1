#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_chrootinuse.sh
#
# scripts/wine-chroot.sh keeps the chroots that other versions of it made
# while they are in use, and removes them once they are not: in a cache
# folder of the test's own, beside a chroot that passes for this version's,
# lie chroots of other versions, as the table below has them: used lately or
# long ago, half made by a run that has ended or by one that runs still, and
# one that a session of scripts/in-wine-chroot.sh runs in, though the
# session's mounts lie in namespaces of its own. wine-chroot.sh runs while
# the run and the session hold theirs, and again once they have ended.
#
# Where the kernel gives the session a binfmt_misc of its own (Linux 6.7 and
# later), the session is a real one. Elsewhere its qemu-i386 entry would be
# the machine's, and the test's chroot has no qemu-i386 that runs anything:
# a process stands in for the session there, holding the chroot's folder
# locked, shared, as a session does. Needs root, as both scripts do; run as
# another user, the test reports itself skipped.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: sessions of in-wine-chroot.sh and wine-chroot.sh need root"
    exit 77
fi
source "$(dirname "$0")/../scripttest.sh"
scripts=$(realpath "$(dirname "$0")/../../scripts")
cache=$work/cache

# fake_chroot <folder> <days since its use>: a chroot with the files and
# folders that the scripts look for, and none of the programs.
fake_chroot() {
    mkdir -p "$1/proc" "$1/dev" "$1/tmp" "$1/usr/bin" "$1/usr/lib/wine"
    install -m 755 /dev/null "$1/usr/bin/qemu-i386"
    install -m 755 /dev/null "$1/usr/lib/wine/wine64"
    install -m 755 /dev/null "$1/usr/lib/wine/wine"
    touch "$1/.complete"
    touch -d "$2 days ago" "$1"
}
# This version's chroot lies where wine-chroot.sh names it, by its checksum.
current=$cache/wine-trixie-$(sha256sum "$scripts/wine-chroot.sh" | cut -c1-12)

if unshare --user --map-root-user --mount mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null; then
    session=session
else
    session="stand-in for a session"
    echo "This kernel's binfmt_misc is the machine's: a process stands in for the session"
fi

# name|chroot|days since its use|held by|kept or removed|what wine-chroot.sh says of it
rows=(
    "another version's chroot, used yesterday|wine-trixie-000000000001|1||kept|it was used within 14 days"
    "another version's chroot, unused for 15 days|wine-trixie-000000000002|15||removed|"
    "another version's chroot, unused for 15 days, with a session in it|wine-trixie-000000000003|15|$session|kept|a session uses it"
    "another version's half-made chroot, whose run has ended|wine-trixie-000000000004.work|1||removed|"
    "another version's half-made chroot, whose run is making it|wine-trixie-000000000005.work|1|run|kept|it is being made"
    "this version's chroot, unused for 15 days|$(basename "$current")|15||kept|"
)

# hold <number> <kind> <chroot>: holds the chroot as a run or a session of it
# does, until $work/finish-<number> is written.
hold() {
    local finish=$work/finish-$1 started=$work/started-$1
    mkfifo "$finish"
    local holder
    case $2 in
    session)
        holder=(bash "$scripts/in-wine-chroot.sh" "$3" bash -c '
            touch "$2"
            read -r _ <"$3"
            [ -x "$1/usr/bin/qemu-i386" ] && [ -e "$1/proc/self" ] || { echo "the chroot was gone"; exit 1; }' \
            in-wine-chroot "$3" "$started" "$finish") ;;
    "stand-in for a session")
        holder=(flock --shared "$3" sh -c 'touch "$1"; read -r _ <"$2"; [ -x "$3/usr/bin/qemu-i386" ]'
            stand-in "$started" "$finish" "$3") ;;
    run) holder=(flock "${3%.work}.lock" sh -c 'touch "$1"; read -r _ <"$2"' run "$started" "$finish") ;;
    esac
    "${dies_with_test[@]}" "${holder[@]}" >"$work/held-$1.out" 2>&1 &
    holders+=("$!")
    at_exit "kill -KILL $! 2>/dev/null"
    until_within 60 test -e "$started" || { cat "$work/held-$1.out"; echo "FAIL: the $2 did not start"; exit 1; }
}

# wine_chroot <name>: runs wine-chroot.sh on the test's cache folder, with
# its output in $work/<name>.out and its messages in $work/<name>.err.
wine_chroot() {
    PIKTO_CACHE=$cache bash "$scripts/wine-chroot.sh" >"$work/$1.out" 2>"$work/$1.err" ||
        fail "wine-chroot.sh failed, $1: $(cat "$work/$1.err")"
    [ "$(cat "$work/$1.out")" = "$current" ] ||
        fail "wine-chroot.sh printed '$(cat "$work/$1.out")', not $current, $1"
}

mkdir -p "$cache"
holders=()
for index in "${!rows[@]}"; do
    IFS='|' read -r name chroot days holder _ <<<"${rows[index]}"
    fake_chroot "$cache/$chroot" "$days"
    [ -z "$holder" ] || hold "$index" "$holder" "$cache/$chroot"
done

# check <when>: each row's chroot is there or gone, as <when> asks, with what
# wine-chroot.sh said of it.
check() {
    local when=$1 index name chroot days holder fate words
    for index in "${!rows[@]}"; do
        IFS='|' read -r name chroot days holder fate words <<<"${rows[index]}"
        if [ "$when" = "after" ] && [ -n "$holder" ]; then
            fate=removed words=
        fi
        if [ "$fate" = kept ]; then
            [ -d "$cache/$chroot" ] || fail "$name: wine-chroot.sh removed it, $when"
            [ -z "$words" ] || grep -qF "not removing $cache/$chroot: $words" "$work/$when.err" ||
                fail "$name: wine-chroot.sh did not say '$words' of it, $when: $(cat "$work/$when.err")"
        else
            [ ! -e "$cache/$chroot" ] || fail "$name: wine-chroot.sh left it, $when"
            [ ! -e "$cache/${chroot%.work}.lock" ] || fail "$name: wine-chroot.sh left its lock, $when"
        fi
    done
}

echo "wine-chroot.sh while a run and a $session hold their chroots"
wine_chroot while
check while
[ -n "$(find "$current" -maxdepth 0 -mmin -10)" ] || fail "wine-chroot.sh did not mark this version's chroot used"

for index in "${!rows[@]}"; do
    [ ! -p "$work/finish-$index" ] || echo >"$work/finish-$index"
done
for holder in "${holders[@]}"; do
    wait "$holder" || fail "a holder of a chroot failed: $(cat "$work"/held-*.out)"
done

echo "wine-chroot.sh once they have ended"
wine_chroot after
check after

[ "$failures" -eq 0 ] || exit 1
echo "PASS: wine-chroot.sh keeps other versions' chroots while they are used, made or in a $session, and removes them after"
