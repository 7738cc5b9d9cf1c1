#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/in-wine-chroot.sh [--bind FOLDER]... ROOT COMMAND [ARGUMENT]...
#
# Runs COMMAND on this machine while the Wine chroot in ROOT (made by
# scripts/wine-chroot.sh) can run 32-bit programs, and takes everything down
# again afterwards, also when COMMAND fails or is interrupted:
# - the chroot's static qemu-i386 is registered with binfmt_misc as the
#   interpreter of 32-bit x86 programs (flag F: opened now, so that it serves
#   inside the chroot as well);
# - the chroot gets /proc, its own /dev/pts, /dev/shm, the machine's X server
#   sockets and each FOLDER at the same path as here;
# - COMMAND runs with QEMU_CPU, WINEPREFIX and WINEDEBUG set for
#   "chroot ROOT /usr/lib/wine/wine64 PROGRAM.exe".
# Sessions on this machine take turns, as the binfmt entry is the kernel's.
set -euo pipefail
here=in-wine-chroot.sh
binds=()
while [ "${1-}" = --bind ]; do
    binds+=("$(realpath "$2")")
    shift 2
done
[ $# -ge 2 ] || { echo "usage: $here [--bind FOLDER]... ROOT COMMAND [ARGUMENT]..." >&2; exit 2; }
root=$(realpath "$1")
shift

if [ "$(id -u)" -ne 0 ]; then
    echo "$here: needs root, to mount, chroot and register qemu-i386 with binfmt_misc" >&2
    exit 1
fi
qemu=$root/usr/bin/qemu-i386
[ -x "$qemu" ] || { echo "$here: $root has no qemu-i386 (scripts/wine-chroot.sh makes it)" >&2; exit 1; }

mkdir -p /run/lock
exec 8>/run/lock/pikto-wine-chroot.lock
flock 8

binfmt=/proc/sys/fs/binfmt_misc
entry=$binfmt/pikto-qemu-i386
mounts=()
binfmt_mounted=
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    # Wine's server and anything else still running from the chroot.
    if [ -x "$root/usr/lib/wine/wineserver" ] && [ -e "$root/proc/self" ]; then
        chroot "$root" /usr/lib/wine/wineserver -k 2>/dev/null || true
    fi
    local pid
    for pid in /proc/[0-9]*; do
        [ "$(readlink "$pid/root" 2>/dev/null)" = "$root" ] && kill -KILL "${pid#/proc/}" 2>/dev/null
    done
    [ ! -e "$entry" ] || echo -1 >"$entry"
    local k
    for ((k = ${#mounts[@]} - 1; k >= 0; k--)); do
        umount "${mounts[k]}" 2>/dev/null || umount --lazy "${mounts[k]}"
    done
    [ -z "$binfmt_mounted" ] || umount "$binfmt"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

mount_in() { # mount_in TARGET MOUNT-ARGUMENTS...
    local target=$1
    shift
    mount "$@" "$target"
    mounts+=("$target")
}

if [ ! -e "$binfmt/register" ]; then
    if ! mount -t binfmt_misc binfmt_misc "$binfmt"; then
        echo "$here: this kernel offers no binfmt_misc, so qemu-i386 cannot run 32-bit programs" >&2
        exit 1
    fi
    binfmt_mounted=yes
fi
# A stale entry of an interrupted session goes first.
[ ! -e "$entry" ] || echo -1 >"$entry"
# The ELF header of a 32-bit x86 program, and the bits of it that count, as
# qemu's own binfmt configuration gives them.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
if ! printf ':pikto-qemu-i386:M::%s:%s:%s:OPF' "$magic" "$mask" "$qemu" >"$binfmt/register"; then
    echo "$here: binfmt_misc refused qemu-i386 as the interpreter of 32-bit programs" >&2
    exit 1
fi

mount_in "$root/proc" -t proc proc
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount_in "$root/dev/pts" -t devpts -o newinstance,ptmxmode=0666 devpts
mount_in "$root/dev/shm" -t tmpfs -o mode=1777 tmpfs
mkdir -p "$root/tmp/.X11-unix"
[ ! -d /tmp/.X11-unix ] || mount_in "$root/tmp/.X11-unix" --bind /tmp/.X11-unix
for folder in "${binds[@]}"; do
    mkdir -p "$root$folder"
    mount_in "$root$folder" --bind "$folder"
done

# With qemu's default processor Qt picks drawing routines whose masked AVX2
# loads fault under qemu where a real processor's do not.
export QEMU_CPU=Westmere
export WINEPREFIX=/var/lib/pikto/wineprefix WINEDEBUG=-all
export WINEDLLOVERRIDES='mscoree,mshtml='
"$@" 8>&-
