#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_killeddesktop.sh <tst_desktop> <Pikto.exe> <Wine prefix folder>
#
# The Windows program's end-to-end test (wine-desktop.sh), killed with SIGKILL
# while the X server and the window manager of its desktop run and Wine runs
# programs on it, leaves nothing that it started running: no process below it,
# and none of its Wine prefix, Wine's server and the programs that Wine starts
# by itself included. It runs in this test's Wine session, which outlives it,
# so that only the kernel ends what it started.
set -euo pipefail
desktop_test=$1 executable=$(realpath "$2") prefix=$3
source "$(dirname "$0")/wine.sh"
mkdir -p "$(dirname "$prefix")"
prefix=$(realpath "$prefix")
wine_start --chroot-wine --bind "$(dirname "$executable")" --bind "$(dirname "$prefix")" -- "$@"
source "$(dirname "$0")/../scripttest.sh"
unset WINEPREFIX

# process <pid>: "<pid> <parent> <start> <state> <name>" from the kernel's
# account of the process, nothing once it has none. The start tells a process
# from a later one with the same number.
process() {
    local line fields
    line=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    read -r -a fields <<<"${line##*) }"
    local name=${line#*(}
    echo "$1 ${fields[1]} ${fields[19]} ${fields[0]} ${name%)*}"
}
# descendants <pid>: "<pid> <start> <name>" of every process that the process
# started, and of those that they started, as far down as they go.
descendants() {
    local table entry parents=("$1") pid parent start state name
    table=$(for entry in /proc/[0-9]*; do process "${entry#/proc/}"; done)
    while [ ${#parents[@]} -gt 0 ]; do
        while read -r pid parent start state name; do
            [ "$parent" = "${parents[0]}" ] || continue
            echo "$pid $start $name"
            parents+=("$pid")
        done <<<"$table"
        parents=("${parents[@]:1}")
    done
}
# left: "<pid> <name>" of what still runs of the processes in $work/started,
# and of every process of the Wine prefix, which all have it in their
# environment.
left() {
    local pid start name now environment
    {
        while read -r pid start name; do
            read -r -a now <<<"$(process "$pid")"
            if [ "${now[2]-}" = "$start" ] && [ "${now[3]}" != Z ]; then
                echo "$pid $name"
            fi
        done <"$work/started"
        for environment in /proc/[0-9]*/environ; do
            pid=${environment#/proc/}
            pid=${pid%/environ}
            if grep -q -z -x -F "WINEPREFIX=$prefix" "$environment" 2>/dev/null &&
                read -r -a now <<<"$(process "$pid")" && [ "${now[3]-Z}" != Z ]; then
                echo "$pid ${now[*]:4}"
            fi
        done
    } | sort -n -u -k1,1
}
nothing_left() { [ -z "$(left)" ]; }

touch "$work/started"
"${dies_with_test[@]}" bash "$(dirname "$0")/wine-desktop.sh" "$desktop_test" "$executable" "$prefix" \
    >"$work/log" 2>&1 &
script=$!
# Should the kernel not end them, they end with this test.
at_exit 'left | while read -r pid name; do kill -KILL "$pid" 2>/dev/null; done'
desktop_runs() {
    kill -0 "$script" 2>/dev/null || { cat "$work/log"; echo "FAIL: wine-desktop.sh ended"; exit 1; }
    descendants "$script" >"$work/started"
    grep -q ' Xvfb$' "$work/started" && grep -q ' openbox$' "$work/started" &&
        left >"$work/wine" && grep -q '\.exe$' "$work/wine"
}
# Under emulation Wine takes minutes to make the prefix before the desktop
# test starts.
until_within 1200 desktop_runs ||
    { cat "$work/log"; echo "FAIL: no Xvfb, openbox and Windows program below wine-desktop.sh"; exit 1; }
echo "Killing wine-desktop.sh with SIGKILL while these run below it:"
cut -d' ' -f1,3- "$work/started"
echo "and these of its Wine prefix:"
grep '\.exe$' "$work/wine"
kill -KILL "$script"
{ wait "$script"; } 2>/dev/null || true
until_within 60 nothing_left || fail "still running after the kill:"$'\n'"$(left)"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the killed wine-desktop.sh left nothing running"
