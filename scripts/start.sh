#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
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
bash scripts/screenshot.sh build "$shot"
