#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/in-wine-chroot.sh [--bind FOLDER]... ROOT COMMAND [ARGUMENT]...
#
# Runs COMMAND on this machine while the Wine chroot in ROOT (made by
# scripts/wine-chroot.sh) can run 32-bit programs:
# - the chroot's static qemu-i386 is registered with binfmt_misc as the
#   interpreter of 32-bit x86 programs (flag F: opened now, so that it serves
#   inside the chroot as well as outside);
# - the chroot gets /proc, its own /dev/pts, /dev/shm, the machine's X server
#   sockets and each FOLDER at the same path as here.
#
# The session holds ROOT locked, shared, while it lasts, so that
# scripts/wine-chroot.sh does not remove the chroot under it.
#
# The session has mount and process namespaces of its own: when COMMAND ends,
# or the session is killed, with SIGKILL too, the kernel ends every process
# it started and drops every mount it made. Where the kernel gives each user
# namespace a binfmt_misc of its own (Linux 6.7 and later), the session has a
# user namespace too, and no program outside it sees its qemu-i386 entry.
# Elsewhere the entry is the machine's: sessions take turns under a lock, each
# removes the entry at its end, and one left by a killed session is removed by
# the next.
set -euo pipefail
here=in-wine-chroot.sh
arguments=("$@")
binds=()
usage="usage: $here [--bind FOLDER]... ROOT COMMAND [ARGUMENT]..."
while [ "${1-}" = --bind ]; do
    [ $# -ge 2 ] || { echo "$here: --bind names no folder; $usage" >&2; exit 2; }
    binds+=("$(realpath "$2")")
    shift 2
done
[ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
# A ROOT that does not exist is said to be no folder below.
root=$(realpath -m "$1")
shift
qemu=$root/usr/bin/qemu-i386
binfmt=/proc/sys/fs/binfmt_misc
entry=$binfmt/pikto-qemu-i386

case ${PIKTO_WINE_SESSION-} in
'')
    if [ "$(id -u)" -ne 0 ]; then
        echo "$here: needs root, to mount, chroot and register qemu-i386 with binfmt_misc" >&2
        exit 1
    fi
    # The session holds its chroot's folder, shared, as fd 5, for as long as
    # any of its processes lives: scripts/wine-chroot.sh removes a chroot
    # only with its folder locked exclusively, which it cannot be meanwhile.
    # A chroot removed while the session waited here has no qemu-i386 left.
    { [ -d "$root" ] && exec 5<"$root"; } ||
        { echo "$here: $root is no folder (scripts/wine-chroot.sh makes it)" >&2; exit 1; }
    flock --shared 5
    [ -x "$qemu" ] || { echo "$here: $root has no qemu-i386 (scripts/wine-chroot.sh makes it)" >&2; exit 1; }
    # The session's first process dies with unshare, SIGKILL or not, and the
    # kernel ends the rest of the session with it.
    session=(unshare --mount --pid --fork --kill-child --mount-proc bash "$0" "${arguments[@]}")
    if unshare --user --map-root-user --mount mount -t binfmt_misc binfmt_misc "$binfmt" 2>/dev/null; then
        echo "$here: qemu-i386 runs the 32-bit programs of this session only" >&2
        # unshare maps root alone, but root in the session must own what root
        # owns here, apt's and dpkg's files as much as Wine's: every ID is
        # mapped to itself from here, once the user namespace exists. The
        # session waits for that before it makes its other namespaces, so
        # that its first process starts as root there: one that became root
        # only as it started would lose the signal that --kill-child sets.
        # The helper that maps them reaches this process through its /proc
        # folder, opened here as fd 6, which fails once this process has
        # ended, whatever process later gets its number: it never writes
        # another process's maps. Nor does it signal anything: it tells the
        # session on fd 7 that the IDs are mapped, and a session not told so
        # ends.
        exec 6</proc/$$
        exec 7< <(
            process=/proc/self/fd/6
            while namespace=$(readlink $process/ns/user); do
                if [ "$namespace" != "$(readlink /proc/self/ns/user)" ]; then
                    echo '0 0 4294967295' >$process/uid_map && echo '0 0 4294967295' >$process/gid_map &&
                        echo mapped
                    exit
                fi
                sleep 0.01
            done
        )
        PIKTO_WINE_SESSION=own exec unshare --user bash -c '
            read -r mapped <&7 && [ "$mapped" = mapped ] ||
                { echo "$0: the IDs of the session'"'"'s user namespace were not mapped" >&2; exit 1; }
            exec "$@" 7<&-' "$here" "${session[@]}" 6<&-
    fi
    echo "$here: qemu-i386 runs every 32-bit program of this machine while this session lasts" >&2
    mkdir -p /run/lock
    exec 8>/run/lock/pikto-wine-chroot.lock
    flock 8
    PIKTO_WINE_SESSION=machine exec "${session[@]}"
    ;;
own)
    mount -t binfmt_misc binfmt_misc "$binfmt"
    ;;
machine)
    if ! mount -t binfmt_misc binfmt_misc "$binfmt"; then
        echo "$here: this kernel offers no binfmt_misc, so qemu-i386 cannot run 32-bit programs" >&2
        exit 1
    fi
    # A killed session's entry goes first; this one's goes as it ends.
    [ ! -e "$entry" ] || echo -1 >"$entry"
    trap '[ ! -e "$entry" ] || echo -1 >"$entry"' EXIT
    ;;
esac
unset PIKTO_WINE_SESSION

# The ELF header of a 32-bit x86 program, and the bits of it that count, as
# qemu's own binfmt configuration gives them.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
if ! printf ':pikto-qemu-i386:M::%s:%s:%s:OPF' "$magic" "$mask" "$qemu" >"$binfmt/register"; then
    echo "$here: binfmt_misc refused qemu-i386 as the interpreter of 32-bit programs" >&2
    exit 1
fi

mount -t proc proc "$root/proc"
mkdir -p "$root/dev/pts" "$root/dev/shm"
mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
mkdir -p "$root/tmp/.X11-unix"
[ ! -d /tmp/.X11-unix ] || mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
for folder in "${binds[@]}"; do
    mkdir -p "$root$folder"
    mount --bind "$folder" "$root$folder"
done

# With qemu's default processor Qt picks drawing routines whose masked AVX2
# loads fault under qemu where a real processor's do not.
export QEMU_CPU=Westmere
"$@" 8>&-
