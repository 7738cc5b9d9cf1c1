#!/usr/bin/env bash
# Installs what is missing, builds Pikto and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh

if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/src/pikto
fi

shot=build/pikto-screenshot.png
echo "No display here: starting Pikto on a virtual X server and saving a screenshot to $shot."
xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' bash -c '
    openbox >/dev/null 2>&1 &
    build/src/pikto &
    pikto=$!
    xdotool search --sync --onlyvisible --name "^Pikto$" >/dev/null
    sleep 1
    import -window root "$1"
    kill "$pikto"' _ "$shot"
echo "Saved $shot"
