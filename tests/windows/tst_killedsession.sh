#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_killedsession.sh
#
# Sessions of scripts/in-wine-chroot.sh killed with SIGKILL, one while its
# command runs 32-bit programs through qemu-i386, in the chroot and on this
# machine, and others while they are still setting up, leave nothing behind:
# no process, no namespace, no mount, and no binfmt entry that the machine's
# other programs see. The session after them runs 32-bit programs again and
# leaves nothing either. Needs root and the chroot that scripts/wine-chroot.sh
# makes; run as another user, the test reports itself skipped.
set -euo pipefail
source "$(dirname "$0")/../scripttest.sh"
scripts=$(realpath "$(dirname "$0")/../../scripts")
session_script=$scripts/in-wine-chroot.sh

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: sessions of in-wine-chroot.sh need root"
    exit 77
fi
root=$(bash "$scripts/wine-chroot.sh")
qemu=$root/usr/bin/qemu-i386

# in_namespace <kind> <namespace>: the processes in that namespace, as
# readlink /proc/PID/ns/<kind> names it.
in_namespace() {
    local process
    for process in /proc/[0-9]*; do
        [ "$(readlink "$process/ns/$1" 2>/dev/null)" != "$2" ] || echo "${process#/proc/}"
    done
}
# leftovers: what the test's sessions may have left: processes that name
# $work, as each session and its command do, and mounts in the chroot or in
# $work. Other sessions of the chroot may run meanwhile.
leftovers() {
    local process
    for process in /proc/[0-9]*; do
        if grep -q -a -F "$work" "$process/cmdline" 2>/dev/null; then
            echo "process ${process#/proc/}: $(tr '\0' ' ' <"$process/cmdline" 2>/dev/null)"
        fi
    done
    findmnt --list --noheadings --output TARGET | grep -F -e "$root" -e "$work" | sed 's/^/mount /' || true
}
# machine_entry: whether the binfmt_misc of the machine holds the sessions'
# entry, looked at through a mount that goes with its own namespace.
machine_entry() {
    unshare --mount sh -c 'mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null
        test -e /proc/sys/fs/binfmt_misc/pikto-qemu-i386'
}
nothing_left() { [ -z "$(leftovers)" ]; }
gone() { [ -z "$(in_namespace "$1" "$2")" ]; }
# check_clean <what> <namespace of the session's processes, if known>
check_clean() {
    local namespace
    for namespace in "${@:2}"; do
        until_within 30 gone "${namespace%%:*}" "$namespace" ||
            fail "$1: processes in the session's $namespace: $(in_namespace "${namespace%%:*}" "$namespace")"
    done
    until_within 30 nothing_left || fail "$1 left:"$'\n'"$(leftovers)"
    if machine_entry; then
        if [ "$entry_may_stay" = yes ]; then
            echo "$1: the entry stays in the machine's binfmt_misc until the next session"
        else
            fail "$1: the machine's binfmt_misc holds the session's entry"
        fi
    fi
}

echo "A session, killed while it runs 32-bit programs"
# Wine's server of the chroot and of this machine, each a 32-bit program that
# waits for Wine's programs.
bash "$session_script" --bind "$work" "$root" bash -c '
    work=$1 root=$2
    mkdir -p "$work/chroot-prefix" "$work/machine-prefix"
    WINEPREFIX=$work/chroot-prefix chroot "$root" /usr/lib/wine/wineserver32 -f -p &
    WINEPREFIX=$work/machine-prefix /usr/lib/wine/wineserver32 -f -p &
    findmnt --list --noheadings --output TARGET >"$work/mounts"
    cat /proc/sys/fs/binfmt_misc/pikto-qemu-i386 >"$work/entry"
    wait' in-wine-chroot "$work" "$root" 2>"$work/session.log" &
session=$!
# inside: whether the session has its first process in namespaces of its
# own, which is then $inner, in the PID namespace $pid_namespace. The
# session's short-lived children here (flock, unshare's probe) may end as
# they are looked at: one whose namespace cannot be read is not it.
inside() {
    local process namespace
    for process in $(pgrep -P "$session"); do
        namespace=$(readlink "/proc/$process/ns/pid" 2>/dev/null) || continue
        [ "$namespace" != "$(readlink /proc/self/ns/pid)" ] || continue
        inner=$process
        pid_namespace=$namespace
        return 0
    done
    return 1
}
emulated() { [ "$(in_namespace pid "$pid_namespace" | while read -r p; do readlink "/proc/$p/exe"; done |
    grep -c -x -F "$qemu")" -ge 2 ]; }
until_within 120 inside || { cat "$work/session.log"; echo "FAIL: the session did not start"; exit 1; }
# Should the kernel not end them, the wineservers would wait for ever.
at_exit 'kill -KILL $(in_namespace pid "$pid_namespace") 2>/dev/null'
until_within 300 emulated ||
    { cat "$work/session.log"; echo "FAIL: the session's wineservers do not run through qemu-i386"; exit 1; }
mount_namespace=$(readlink "/proc/$inner/ns/mnt")
user_namespace=$(readlink "/proc/$inner/ns/user")
cat "$work/session.log"
if grep -q 'of this session only' "$work/session.log"; then
    entry_may_stay=no
    [ "$user_namespace" != "$(readlink /proc/self/ns/user)" ] || fail "the session has no user namespace of its own"
    machine_entry && fail "while the session lasts, the machine's binfmt_misc holds its entry"
else
    entry_may_stay=yes
    user_namespace=
fi
grep -q -x enabled "$work/entry" || fail "the session's binfmt entry is not enabled: $(cat "$work/entry")"
for mount in "$root/proc" "$root/dev/pts" "$root/dev/shm" "$root$work"; do
    grep -q -x -F "$mount" "$work/mounts" || fail "the session has nothing mounted on $mount"
done
echo "$(in_namespace pid "$pid_namespace" | wc -l) processes in the session, its mounts and binfmt entry; SIGKILL"
kill -KILL "$session"
{ wait "$session"; } 2>/dev/null || true
check_clean "the session killed while it ran" "$pid_namespace" "$mount_namespace" $user_namespace

# Killed at once, and as soon as the session has namespaces of its own.
bash "$session_script" --bind "$work" "$root" tail -f "$work/entry" >/dev/null 2>&1 &
kill -KILL $!
{ wait $!; } 2>/dev/null || true
check_clean "the session killed at its start"
bash "$session_script" --bind "$work" "$root" tail -f "$work/entry" >/dev/null 2>&1 &
session=$!
until_within 30 inside || fail "the session to be killed as it sets up did not start"
kill -KILL "$session"
{ wait "$session"; } 2>/dev/null || true
check_clean "the session killed as it set up"

echo "The next session"
versions=$(bash "$session_script" --bind "$work" "$root" \
    bash -c 'chroot "$1" /usr/lib/wine/wine --version; wine --version' in-wine-chroot "$root" 2>&1) ||
    fail "the next session failed: $versions"
echo "$versions"
[ "$(grep -c '^wine-' <<<"$versions")" -eq 2 ] || fail "the next session's 32-bit Wines did not both start"
entry_may_stay=no
check_clean "the next session"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: killed sessions leave no process, mount or binfmt entry, and the next session works"
