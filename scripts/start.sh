#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Pikto and starts it. Only the program and
# the tools its build runs are built; a build/ made with the tests keeps them.
set -euo pipefail
cd "$(dirname "$0")/.."

display=${DISPLAY:-}${WAYLAND_DISPLAY:-}
parts=(build)
[ -n "$display" ] || parts+=(headless)
bash scripts/install-deps.sh "${parts[@]}"
[ -f build/CMakeCache.txt ] || cmake --preset start
cmake --build build --target pikto --parallel "$(nproc)"

if [ -n "$display" ]; then
    exec build/src/desktop/pikto
fi

shot=build/pikto-screenshot.png
echo "No display here: starting Pikto on a virtual X server and saving a screenshot to $shot."
bash scripts/screenshot.sh build "$shot"
