#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_format.sh <git> <clang-format> <source folder>
#
# Every C++ file of the repository, committed or not yet, is formatted as
# .clang-format says.
set -euo pipefail
git=$1 clang_format=$2 source=$3

mapfile -t files < <("$git" -C "$source" ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
[ ${#files[@]} -gt 0 ] || { echo "FAIL: git lists no C++ files in $source"; exit 1; }
cd "$source"
"$clang_format" --dry-run --Werror "${files[@]}"
echo "PASS: ${#files[@]} files formatted"
