#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Pikto for Linux and Windows and runs every
# test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh all
bash scripts/build.sh check
# The stress run under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset asan
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan --timeout 600
# The Windows program and its tests, whose native half build/ holds already.
bash scripts/build-windows.sh --tests
ctest --test-dir build-windows --output-on-failure --timeout 900
# Every test of the ordinary build, last, so that its closing line counts them.
ctest --test-dir build --output-on-failure --timeout 600
