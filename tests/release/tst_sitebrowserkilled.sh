#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_sitebrowserkilled.sh <node> <sitecheck.mjs> <site> <chromium>
#
# The browser test, killed with SIGKILL while Chromium runs, leaves no
# Chromium behind: the browser hears the test through a pipe and ends when
# the pipe closes.
set -euo pipefail
node=$1 sitecheck=$2 site=$3 chromium=$4

source "$(dirname "$0")/../scripttest.sh"

# descendants <pid>: the processes below it, one a line.
descendants() {
    local child
    for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        echo "$child"
        descendants "$child"
    done
}
"$node" "$sitecheck" "$site" "$work/shots" "$chromium" >"$work/log" 2>&1 &
test_pid=$!
at_exit "kill -KILL $test_pid 2>/dev/null"
browser_running() { [ "$(descendants "$test_pid" | wc -l)" -ge 2 ]; }
until_within 60 browser_running || { cat "$work/log"; fail "no browser started within 60 s"; exit 1; }
started=$(descendants "$test_pid")
kill -KILL "$test_pid"
wait "$test_pid" 2>/dev/null || true

left() {
    local pid
    for pid in $started; do
        [ -e "/proc/$pid" ] && [ "$(cat /proc/"$pid"/stat 2>/dev/null | awk '{ print $3 }')" != Z ] &&
            echo "$pid $(tr '\0' ' ' </proc/"$pid"/cmdline 2>/dev/null | cut -c1-60)"
    done
    return 0
}
none_left() { [ -z "$(left)" ]; }
if ! until_within 30 none_left; then
    fail "$(wc -w <<<"$started") processes started, and 30 s after the test was killed these still run:"$'\n'"$(left)"
    for pid in $started; do kill -KILL "$pid" 2>/dev/null || true; done
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the $(wc -w <<<"$started") processes of the browser ended with the test"
