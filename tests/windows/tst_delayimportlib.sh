#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_delayimportlib.sh <cmake> <nm> <dlltool> <delayimportlib.cmake> <import library>...
#
# A delay-load import library is the same, byte for byte, whichever folder it
# is made in: the linker orders the program's imports by the names in it.
set -euo pipefail
cmake=$1 nm=$2 dlltool=$3 script=$4
shift 4

source "$(dirname "$0")/../scripttest.sh"

for import_library in "$@"; do
    name=$(basename "$import_library")
    dll=${name#lib}
    dll=${dll%.a}.dll
    for folder in "$work/one" "$work/another folder/deeper"; do
        "$cmake" -DNM="$nm" -DDLLTOOL="$dlltool" -DIMPORT_LIBRARY="$import_library" -DDLL="$dll" \
            -DOUTPUT="$folder/$name" -P "$script"
    done
    cmp -s "$work/one/$name" "$work/another folder/deeper/$name" ||
        fail "the delay-load library for $dll differs with the folder it is made in"
    if paths=$(strings -a "$work/another folder/deeper/$name" | grep -F -m 3 "deeper"); then
        fail "the delay-load library for $dll names its folder: $paths"
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the delay-load libraries for $# DLLs are the same in any folder"
