#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Configures and builds Pikto in build/ with warnings treated as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIKTO_WARNINGS_AS_ERRORS=ON
cmake --build build --parallel "$(nproc)"
