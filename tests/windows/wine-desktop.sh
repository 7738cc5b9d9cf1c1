#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# wine-desktop.sh <tst_desktop> <Pikto.exe> <Wine prefix folder>
#
# Runs the native build's end-to-end test against the Windows program under
# Wine (wine.sh), as a Windows user would meet it, in a fresh prefix in the
# prefix folder. A crash that Wine reports fails the test, even when its
# checks passed.
set -euo pipefail
desktop_test=$1 executable=$(realpath "$2") prefix=$3
source "$(dirname "$0")/wine.sh"
mkdir -p "$(dirname "$prefix")"
prefix=$(realpath "$prefix")
wine_start --chroot-wine --bind "$(dirname "$executable")" --bind "$(dirname "$prefix")" -- "$@"
source "$(dirname "$0")/../scripttest.sh"
[ -x "$desktop_test" ] || { echo "FAIL: no end-to-end test at $desktop_test"; exit 1; }

wine_prefix "$prefix"
# Emulated, the backlog of clicks alone takes minutes.
export QTEST_FUNCTION_TIMEOUT=1800000
status=0
# The desktop test runs below a shell that is the first process of a process
# namespace of its own. When the test ends, or this script does however it
# ends (and unshare with it), the kernel ends every process in the namespace:
# the X server, the window manager and the program, and also Wine's server and
# the programs that Wine starts by itself (wineboot, services), which nothing
# else ends once their parent is killed. The shell reaps what Wine leaves to
# it. Wine's server finds its programs in /proc by the numbers that they have
# in the namespace, so a Wine chroot gets the namespace's own /proc.
namespace=(unshare --pid --fork --kill-child --mount-proc)
[ "$(id -u)" -eq 0 ] || namespace+=(--user --map-current-user)
program=$(printf '"%s" ' "${wine[@]}" "$executable")
PIKTO_PROGRAM=$program "${dies_with_test[@]}" "${namespace[@]}" bash -c '
    [ -z "${PIKTO_WINE_ROOT-}" ] || mount -t proc proc "$PIKTO_WINE_ROOT/proc"
    "$@"
    exit' wine-desktop "$desktop_test" 2>&1 | tee "$work/log" || status=$?
if crash=$(wine_crashes "$work/log"); then
    echo "FAIL: the program crashed under Wine:"
    echo "$crash"
    exit 1
fi
exit "$status"
