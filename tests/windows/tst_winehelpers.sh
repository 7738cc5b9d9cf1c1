#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_winehelpers.sh
#
# What wine.sh gives the Wine tests, without Wine: wine_start takes the
# options it knows and refuses any other, with its name and status 2, rather
# than loop; wine_crashes finds a crash in a log in each form that Wine and
# qemu-i386 report it, and none in a log without one.
set -euo pipefail
source "$(dirname "$0")/../scripttest.sh"
wine_sh=$(realpath "$(dirname "$0")/wine.sh")

# start <arguments>...: wine_start's output and status, with a chroot whose
# Wine it never runs, in a shell set up as a test's. The time limit stops an
# option loop that would spin.
start() {
    mkdir -p "$work/root"
    PIKTO_WINE_ROOT=$work/root timeout 10 bash -c '
        set -euo pipefail
        source "$1"
        shift
        wine_start "$@"
        echo "Runs: ${wine[*]}"' tst_winehelpers "$wine_sh" "$@" 2>&1
}

# Arguments | status | what the output holds
while IFS='|' read -r arguments status words; do
    read -r -a arguments <<<"$arguments"
    status=$(echo $status)
    words=$(echo $words)
    output=$(start "${arguments[@]}") && got=0 || got=$?
    if [ "$got" != "$status" ]; then
        fail "wine_start ${arguments[*]}: status $got, not $status; it printed: $output"
    elif [[ $output != *"$words"* ]]; then
        fail "wine_start ${arguments[*]}: the output does not say '$words': $output"
    fi
done <<EOF
--chroot-wine --bind /tmp -- x  | 0 | Runs: chroot $work/root /usr/lib/wine/wine64
--chroot-wine -- x              | 0 | Runs: chroot $work/root /usr/lib/wine/wine64
--chroot --bind /tmp -- x       | 2 | --chroot
--bind /tmp --chroot-wne -- x   | 2 | --chroot-wne
x -- y                          | 2 | x
--chroot-wine                   | 2 | no --
--bind                          | 2 | --bind
EOF

# Log line | whether it reports a crash
while IFS='|' read -r line crash; do
    crash=$(echo $crash)
    printf 'Pikto started\n%s\nPikto ended\n' "$line" >"$work/log"
    found=$(bash -c 'set -euo pipefail; source "$1"; wine_crashes "$2"' tst_winehelpers "$wine_sh" "$work/log") && got=yes || got=no
    if [ "$got" != "$crash" ]; then
        fail "a log with '$line': crash found: $got, not $crash ($found)"
    fi
done <<'EOF'
wine: Unhandled page fault on read access to 00000000 at address 0040123F (thread 0024), starting debugger... | yes
Unhandled exception: page fault on read access to 0x00000000 in 32-bit code (0x0040123f).                       | yes
qemu: uncaught target signal 11 (Segmentation fault) - core dumped                                                | yes
qemu: uncaught target signal 6 (Aborted) - core dumped                                                            | yes
0024:err:module:import_dll Library d3d9.dll not found                                                             | no
qemu: warning: the CPU does not have every feature asked for                                                      | no
EOF

[ "$failures" -eq 0 ] || exit 1
echo "PASS: wine_start refuses unknown options and wine_crashes finds Wine's and qemu's crash reports"
