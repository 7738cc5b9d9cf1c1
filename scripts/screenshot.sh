#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/screenshot.sh [build folder] [picture]
#
# Builds Pikto if needed, starts it on a virtual X server of 1920 x 1080 with
# a window manager, moves the pointer under the third symbol so the arrow
# shows, and saves the screen, scaled to 960 pixels wide, to the picture
# (docs/screenshot.png unless told otherwise).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
shot=${2:-docs/screenshot.png}

for tool in Xvfb:xvfb openbox:openbox xprop:x11-utils xdotool:xdotool import:imagemagick \
    convert:imagemagick; do
    command -v "${tool%%:*}" >/dev/null || {
        echo "${tool%%:*} is missing: install the Debian package ${tool#*:}" \
            "(bash scripts/install-deps.sh headless does)" >&2
        exit 1
    }
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake --preset start -B "$build"
fi
cmake --build "$build" --target pikto --parallel "$(nproc)"

work=$(mktemp -d)
pids=()
# The X server, the window manager and the program end with this script,
# however it ends: the kernel kills each when the script's shell goes. One
# whose shell went before the kernel was asked does not start.
dies_with_script=(setpriv --pdeathsig KILL -- bash -c '[ "$PPID" = "$1" ] && shift && exec "$@"'
    dies_with_script "$$")
cleanup() {
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display number and writes it down once it accepts
# connections.
"${dies_with_script[@]}" Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    [ -s "$work/display" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.1
done
if [ ! -s "$work/display" ]; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$(cat "$work/display")
"${dies_with_script[@]}" openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
# A window mapped before the window manager is ready stays unmanaged and is
# never maximised.
for _ in $(seq 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
done
"${dies_with_script[@]}" "$build/src/desktop/pikto" >"$work/pikto.log" 2>&1 &
pids+=($!)

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Pikto$' | head -1)
# Wait until the window is maximised and painted at its final size.
sleep 1
eval "$(xdotool getwindowgeometry --shell "$window")"

# The row spans the middle 0.8 of the width in eleven equal units, a slot and
# a gap by turns; the middle of the third slot is 4.5 units from its left end.
# Anywhere below the row brings the arrow up under that slot.
x=$((X + WIDTH * (110 + 360) / 1100))
y=$((Y + HEIGHT * 85 / 100))
xdotool mousemove --sync "$x" "$y"
sleep 0.5

mkdir -p "$(dirname "$shot")"
import -window root "$work/screen.png"
convert "$work/screen.png" -resize 960x "$shot"
echo "Saved $shot"
