#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# wine-desktop.sh <tst_desktop> <Pikto.exe> <Wine prefix folder>
#
# Runs the native build's end-to-end test against the Windows program under
# Wine, as a Windows user would meet it. A missing Wine fails. A machine whose
# kernel runs no 32-bit programs cannot run 32-bit Wine at all: the test then
# says so and reports itself skipped (status 77).
set -euo pipefail
desktop_test=$1 executable=$2 prefix=$3

if [ ! -x /usr/lib/wine/wine ] || ! command -v wine >/dev/null; then
    echo "FAIL: 32-bit Wine is missing (packages wine and wine32:i386; scripts/install-deps.sh)"
    exit 1
fi
[ -x "$desktop_test" ] || { echo "FAIL: no end-to-end test at $desktop_test"; exit 1; }
if ! version=$(timeout 60 wine --version 2>&1); then
    if [[ $version == *"Exec format error"* ]]; then
        echo "SKIP: this machine's kernel runs no 32-bit programs, so Wine cannot start $executable"
        exit 77
    fi
    echo "FAIL: Wine does not start: $version"
    exit 1
fi

export WINEPREFIX=$prefix WINEARCH=win32 WINEDEBUG=-all
# No offer to download Mono or Gecko, which the program does not use.
export WINEDLLOVERRIDES='mscoree,mshtml='
trap 'wineserver -k 2>/dev/null || true' EXIT
if [ ! -f "$prefix/system.reg" ]; then
    env -u DISPLAY wineboot --init
    wineserver -w
fi

PIKTO_PROGRAM="wine \"$executable\"" "$desktop_test"
