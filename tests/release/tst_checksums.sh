#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_checksums.sh <SHA256SUMS> <zip> <setup.exe> [<source archive>]
#
# SHA256SUMS lists the zip, the installer and the source archive, where the
# build wrote one, by their names alone, and nothing else; sha256sum -c
# accepts it beside them.
set -euo pipefail
sums=$1 zip=$2 setup=$3 archive=${4:-}
command -v sha256sum >/dev/null || { echo "FAIL: sha256sum is missing (package coreutils)"; exit 1; }

source "$(dirname "$0")/../scripttest.sh"

[ -s "$sums" ] || { echo "FAIL: $sums is missing or empty"; exit 1; }
downloads=("$zip" "$setup")
[ -z "$archive" ] || [ ! -f "$archive" ] || downloads+=("$archive")
expected=$(for download in "${downloads[@]}"; do basename "$download"; done | sort)
listed=$(sed 's/^[0-9a-f]\{64\}  //' "$sums" | sort)
[ "$listed" = "$expected" ] || fail "SHA256SUMS lists"$'\n'"$listed"$'\n'"not"$'\n'"$expected"
malformed=$(grep -v -E '^[0-9a-f]{64}  [^/ ]+$' "$sums" || true)
[ -z "$malformed" ] || fail "lines that sha256sum does not write:"$'\n'"$malformed"
(cd "$(dirname "$sums")" && sha256sum --check --strict --quiet "$(basename "$sums")") ||
    fail "sha256sum -c finds a download that does not match"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: SHA256SUMS holds the checksums of $(echo $expected)"
