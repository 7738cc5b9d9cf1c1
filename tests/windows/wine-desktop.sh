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
at_exit '"${wineserver[@]}" -k 2>/dev/null'
# Emulated, the backlog of clicks alone takes minutes.
export QTEST_FUNCTION_TIMEOUT=1800000
status=0
# The desktop test ends with this script, however it ends, and its X server,
# window manager and program with it.
program=$(printf '"%s" ' "${wine[@]}" "$executable")
PIKTO_PROGRAM=$program "${dies_with_test[@]}" "$desktop_test" 2>&1 | tee "$work/log" || status=$?
if crash=$(wine_crashes "$work/log"); then
    echo "FAIL: the program crashed under Wine:"
    echo "$crash"
    exit 1
fi
exit "$status"
