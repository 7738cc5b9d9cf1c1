#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/build-web.sh
#
# Installs what is missing and builds the web edition into build/web/app/:
# the page, its WebAssembly core, its pictures and icons, its manifest and its
# service worker. A build/ that exists keeps its other settings; one that does
# not is configured without the tests, as scripts/start.sh does.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -eq 0 ] || { echo "build-web.sh takes no arguments; usage: bash scripts/build-web.sh" >&2; exit 2; }

bash scripts/install-deps.sh build web
if [ -f build/CMakeCache.txt ]; then
    cmake -S . -B build -DPIKTO_WEB=ON
else
    cmake --preset start -DPIKTO_WEB=ON
fi
cmake --build build --parallel "$(nproc)" --target piktowebapp
echo "The web edition is in build/web/app/: open build/web/app/index.html in a browser,"
echo "or serve the folder, e.g. python3 -m http.server --directory build/web/app 8000."
