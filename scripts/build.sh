#!/usr/bin/env bash
# Configures and builds Pikto in build/ with warnings treated as errors.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPIKTO_WARNINGS_AS_ERRORS=ON
cmake --build build --parallel "$(nproc)"
