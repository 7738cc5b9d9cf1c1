#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# wine-desktop.sh <tst_desktop> <Pikto.exe> <Wine prefix folder> <scripts folder>
#
# Runs the native build's end-to-end test against the Windows program under
# Wine, as a Windows user would meet it. Where this machine's kernel runs
# 32-bit programs, the machine's own Wine runs it in the prefix folder. Where
# it runs none, Wine runs in the chroot of scripts/wine-chroot.sh, its 32-bit
# half through qemu-i386 (scripts/in-wine-chroot.sh); that needs root.
# A missing Wine fails, and so does a crash that Wine reports, even when the
# test itself passed.
set -euo pipefail
desktop_test=$1 executable=$(realpath "$2") prefix=$3 scripts=$4

if [ ! -x /usr/lib/wine/wine ] || ! command -v wine >/dev/null; then
    echo "FAIL: 32-bit Wine is missing (packages wine and wine32:i386; scripts/install-deps.sh)"
    exit 1
fi
[ -x "$desktop_test" ] || { echo "FAIL: no end-to-end test at $desktop_test"; exit 1; }

log=$(mktemp)
trap 'rm -f "$log"' EXIT
# Emulated, the backlog of clicks alone takes minutes.
export QTEST_FUNCTION_TIMEOUT=1800000
# While a session of scripts/in-wine-chroot.sh lasts, its qemu-i386 runs every
# 32-bit program on this machine: the kernel is asked between sessions, under
# the lock that they hold.
if version=$(flock /run/lock/pikto-wine-chroot.lock timeout 60 wine --version 2>&1); then
    echo "Wine: $version, on this machine"
    export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all
    # No offer to download Mono or Gecko, which the program does not use.
    export WINEDLLOVERRIDES='mscoree,mshtml='
    if [ ! -f "$prefix/system.reg" ]; then
        env -u DISPLAY wineboot --init
        wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
    fi
    status=0
    PIKTO_PROGRAM="wine \"$executable\"" "$desktop_test" 2>&1 | tee "$log" || status=$?
    wineserver -k 2>/dev/null || true
elif [[ $version == *"Exec format error"* ]]; then
    echo "Wine: this kernel runs no 32-bit programs, so Wine's 32-bit half runs through qemu-i386"
    root=$(bash "$scripts/wine-chroot.sh")
    echo "Wine $(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Version}' wine), in $root"
    status=0
    bash "$scripts/in-wine-chroot.sh" --bind "$(dirname "$executable")" "$root" \
        env PIKTO_PROGRAM="chroot $root /usr/lib/wine/wine64 \"$executable\"" "$desktop_test" \
        2>&1 | tee "$log" || status=$?
else
    echo "FAIL: Wine does not start: $version"
    exit 1
fi

# Wine's report of a crash ("wine: Unhandled page fault ... starting
# debugger..."), printed in place of the debugger's window.
if crash=$(grep -E -m 3 'Unhandled |starting debugger|Wine debugger' "$log"); then
    echo "FAIL: the program crashed under Wine:"
    echo "$crash"
    exit 1
fi
exit "$status"
