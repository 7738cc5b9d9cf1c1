#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/qt-windows-check.sh <folder> <path>...
#
# Fails, listing them, if files in <folder> name one of the paths: the check
# that the static Qt for Windows, installed there, names neither the
# checkout nor the cache folder it was built from (scripts/qt-windows.sh).
# A path counts where it stands whole: where a path begins (at the start of
# a line, after white space, a quote, = : ; , ( [ < > or a control character,
# or after -I or -L) and ending where a component ends. So a checkout at /src
# is not found in qtbase/src/corelib, ${build_dir}/src, /home/src or /srcs,
# but in "/src/cmake", -I/src/include or prefix=/src.
# It checks what the build wrote, not how: it lies outside what names the
# cached Qt's build, so that mending it does not build Qt again.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: qt-windows-check.sh <folder> <path>..." >&2; exit 2; }
folder=$1
shift
# Each byte of a path, a character of its own to PCRE, with a backslash.
alternatives=()
for path in "$@"; do
    alternatives+=("$(printf '%s' "$path" | LC_ALL=C sed 's/[^[:alnum:]]/\\&/g')")
done
pattern="(?:^|(?<=[\s\"'=:;,(\[<>\x00-\x1f])|(?<=-[IL]))(?:$(IFS='|'; echo "${alternatives[*]}"))(?![\w.~+\-\x80-\xff])"
if LC_ALL=C grep -rlaP -e "$pattern" "$folder" >&2; then
    echo "qt-windows-check.sh: these files name $*" >&2
    exit 1
fi
