#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/wine-chroot.sh
#
# Makes, once, a Debian trixie chroot with Wine 10 for a machine whose kernel
# runs no 32-bit code, and prints its folder. Wine's 32-bit half runs there
# through the chroot's own static qemu-i386, which scripts/in-wine-chroot.sh
# registers with binfmt_misc while a command uses the chroot. The newer
# Debian stays inside the chroot: the machine's own apt sources are never
# touched, so its libc is never upgraded in passing.
#
# The chroot is kept in the cache folder (PIKTO_CACHE, by default
# ~/.cache/pikto) and made again when this script changes. Two runs at once
# wait for each other; a half-made chroot, left by an interrupted run, is
# removed and made again. Each run marks its chroot used, and removes the
# chroots of other versions of this script that have not been used for
# USED_WITHIN days, so that two checkouts of different versions on one
# machine keep each their own; and not one that a session of
# scripts/in-wine-chroot.sh uses: each session holds its chroot's folder
# locked, shared, for as long as it lasts, and a chroot goes only under that
# lock, taken exclusively. Rather than wait for such a session, which may run
# for the length of another checkout's test, the run leaves that chroot to a
# later run. A run that is killed leaves no process and no mount behind: what
# it starts dies with it. Needs root (to mount, to chroot and to register
# qemu) and binfmt_misc in the kernel.
set -euo pipefail
cd "$(dirname "$0")/.."
here=wine-chroot.sh

if [ "$(id -u)" -ne 0 ]; then
    echo "$here: needs root, to mount, chroot and register qemu-i386 with binfmt_misc" >&2
    exit 1
fi
command -v mmdebstrap >/dev/null ||
    { echo "$here: mmdebstrap is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }

key=$(sha256sum scripts/wine-chroot.sh | cut -c1-12)
cache=${PIKTO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pikto}
root=$cache/wine-trixie-$key
USED_WITHIN=14

# "${dies_with_run[@]}" <command>...: runs the command so that the kernel
# kills it when this run ends, SIGKILL or not; one whose parent has already
# ended does not start.
dies_with_run=(setpriv --pdeathsig KILL -- bash -c '[ "$PPID" = "$1" ] && shift && exec "$@"' dies_with_run "$$")

# lock <file> [flock's options]: opens the file on the descriptor $locked and
# takes its lock. The lock of a removed chroot goes with it: a run that opened
# the file before it went takes the lock again, on the file that replaced it.
lock() {
    while :; do
        exec {locked}>>"$1"
        flock "${@:2}" "$locked" || return 1
        [ "$(stat -c %d:%i "$1" 2>/dev/null)" != "$(stat -L -c %d:%i "/dev/fd/$locked")" ] || return 0
        exec {locked}>&-
    done
}

mkdir -p "$cache"
lock "$root.lock"

# complete <chroot>: whether it has what a test runs in it; a chroot without
# one of them is remade.
complete() {
    [ -f "$1/.complete" ] && [ -x "$1/usr/bin/qemu-i386" ] &&
        [ -x "$1/usr/lib/wine/wine64" ] && [ -x "$1/usr/lib/wine/wine" ]
}

# Removes a folder that no session uses and no mount of this namespace
# reaches into, so that nothing of the machine outside it is deleted with it.
# Sessions mount in namespaces of their own, which findmnt does not see here:
# their lock tells of them.
remove() (
    exec 6<"$1"
    flock --exclusive --nonblock 6 ||
        { echo "$here: not removing $1: a session uses it" >&2; exit 1; }
    while IFS= read -r target; do
        if [ "$target" = "$1" ] || [[ $target == "$1"/* ]]; then
            echo "$here: not removing $1: $target is mounted in it" >&2
            exit 1
        fi
    done < <(findmnt --list --noheadings --output TARGET)
    rm -rf --one-file-system "$1"
)

# Chroots that other versions of this script made, unless their own run is
# making them still, they were used lately, or a session uses them; their
# lock goes with the last of them.
for old in "$cache"/wine-trixie-*/; do
    old=${old%/}
    base=${old%.work}
    [ -d "$old" ] && [ "$base" != "$root" ] || continue
    (
        lock "$base.lock" --nonblock || { echo "$here: not removing $old: it is being made" >&2; exit 1; }
        if [ "$old" = "$base" ] && [ -n "$(find "$old" -maxdepth 0 -mtime -"$USED_WITHIN")" ]; then
            echo "$here: not removing $old: it was used within $USED_WITHIN days" >&2
            exit 0
        fi
        remove "$old"
        [ -e "$base" ] || [ -e "$base.work" ] || rm "$base.lock"
    ) || true
done

# A chroot is used when a run finds it.
if complete "$root"; then
    touch "$root"
    echo "$root"
    exit 0
fi
work=$root.work
[ ! -e "$work" ] || remove "$work"
[ ! -e "$root" ] || remove "$root"

# Debian's archive as the machine's own apt sources name it.
mirror=$(sed -n 's/^URIs: *\(.*\/debian\/\?\)$/\1/p' /etc/apt/sources.list.d/*.sources 2>/dev/null |
    head -1)
[ -n "$mirror" ] || mirror=$(sed -n 's/^deb \+\(http[^ ]*\/debian\/\?\) .*/\1/p' /etc/apt/sources.list 2>/dev/null | head -1)
mirror=${mirror:-http://deb.debian.org/debian}

# First the 64-bit half with qemu-user, which trixie builds statically, so
# that its qemu-i386 serves as the interpreter from outside the chroot too.
# mmdebstrap mounts into the chroot as it makes it: in a mount namespace of
# its own, these mounts go when it ends, however it ends.
echo "$here: making a trixie chroot in $root from $mirror" >&2
"${dies_with_run[@]}" unshare --mount --pid --fork --kill-child --mount-proc \
    mmdebstrap --quiet --variant=apt --architectures=amd64,i386 \
    --include=qemu-user,ca-certificates trixie "$work" "$mirror" >&2
# Then the 32-bit half, whose maintainer scripts already run through qemu.
# Without the 32-bit GL libraries Wine's 32-bit Direct3D cannot start.
"${dies_with_run[@]}" bash scripts/in-wine-chroot.sh "$work" chroot "$work" sh -ec '
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -q >/dev/null
    apt-get install -y -q --no-install-recommends \
        wine wine64 wine32:i386 libwine:i386 fonts-wine \
        libgl1:i386 libglx-mesa0:i386 libgl1-mesa-dri:i386 >/dev/null
    apt-get clean
    rm -rf /var/lib/apt/lists/*
' >&2
touch "$work/.complete"
complete "$work" || { echo "$here: the chroot in $work lacks Wine or qemu-i386" >&2; exit 1; }
mv "$work" "$root"
touch "$root"
echo "$root"
