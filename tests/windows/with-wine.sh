#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# with-wine.sh <scripts folder> COMMAND [ARGUMENT]...
#
# Runs COMMAND on this machine with its own 32-bit Wine ready to run Windows
# programs in 32-bit prefixes (WINEARCH=win32); COMMAND sets WINEPREFIX to a
# prefix of its own. Where this machine's kernel runs no 32-bit code, the
# static qemu-i386 of the chroot that scripts/wine-chroot.sh makes runs
# Wine's 32-bit half instead, for the length of COMMAND
# (scripts/in-wine-chroot.sh); that needs root.
#
# The chroot's own Wine is not used here: its loader is position-independent,
# and qemu-i386 puts it at 0x400000, where an executable without relocations,
# such as an installer made by makensis, must lie. This machine's loader lies
# elsewhere. A missing Wine fails.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: with-wine.sh <scripts folder> COMMAND [ARGUMENT]..." >&2; exit 2; }
scripts=$1
shift

if [ ! -x /usr/lib/wine/wine ] || ! command -v wine >/dev/null; then
    echo "FAIL: 32-bit Wine is missing (packages wine and wine32:i386; scripts/install-deps.sh)"
    exit 1
fi
export WINEARCH=win32 WINEDEBUG=-all

# While a session of scripts/in-wine-chroot.sh lasts, its qemu-i386 runs every
# 32-bit program on this machine: the kernel is asked between sessions, under
# the lock that they hold.
if version=$(flock /run/lock/pikto-wine-chroot.lock timeout 60 wine --version 2>&1); then
    echo "Wine: $version, on this machine"
    exec "$@"
elif [[ $version == *"Exec format error"* ]]; then
    echo "Wine: this kernel runs no 32-bit programs, so qemu-i386 runs them"
    root=$(bash "$scripts/wine-chroot.sh")
    exec bash "$scripts/in-wine-chroot.sh" "$root" \
        bash -c 'echo "Wine: $(wine --version), through qemu-i386"; exec "$@"' with-wine.sh "$@"
else
    echo "FAIL: Wine does not start: $version"
    exit 1
fi
