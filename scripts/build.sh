#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/build.sh [preset]
#
# Configures and builds Pikto in build/ with warnings treated as errors, by the
# configure preset "dev" (CMakePresets.json) unless told another.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset "${1:-dev}"
cmake --build build --parallel "$(nproc)"
