#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Pikto and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build.sh check
# The stress run under AddressSanitizer and UndefinedBehaviorSanitizer, then
# every test in the ordinary build.
cmake --preset asan
cmake --build --preset asan --parallel "$(nproc)"
ctest --preset asan --timeout 600
ctest --test-dir build --output-on-failure --timeout 600
