#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_qtwindowscheck.sh <qt-windows-check.sh>
#
# The check that the static Qt for Windows names neither the checkout nor the
# cache folder finds a path where it stands whole, and nowhere else: for a
# checkout at /src and a cache folder at /c, a file of each row of the table
# is checked alone, and is named by the check, or not, as the row says.
set -euo pipefail
check=$1
source "$(dirname "$0")/../scripttest.sh"

# name|the file's bytes, for printf|named or not
rows=(
    "a relative path with a component named src|set(dir qtbase/src/corelib)\n|not named"
    "a folder named src in another one|/home/me/src/pikto\n|not named"
    "a folder named src in a variable's|if(EXISTS \"\${build_dir}/src/corelib\")\n|not named"
    "a longer name that begins with the checkout's|/srcs/pikto\n|not named"
    "a name with the cache folder's in it|include(/cmake/Qt6)\n|not named"
    "the checkout, quoted|set(QT_CHAINLOAD_TOOLCHAIN_FILE \"/src/cmake/mingw-i686.cmake\")\n|named"
    "the checkout after -I|QMAKE_INCDIR = -I/src/include\n|named"
    "the checkout alone at the end of the file|prefix=/src|named"
    "the checkout with a space before it|cd /src && make\n|named"
    "the cache folder among the bytes of a library|\x7fELF\0/c/qt-6.4.2/lib\0|named"
)
for index in "${!rows[@]}"; do
    IFS='|' read -r name bytes expected <<<"${rows[index]}"
    mkdir "$work/$index"
    # shellcheck disable=SC2059 # the row's bytes are the format
    printf "$bytes" >"$work/$index/file"
    if bash "$check" "$work/$index" /src /c >"$work/$index.log" 2>&1; then
        [ "$expected" = "not named" ] || fail "$name: the check passed it"
    elif [ "$expected" = named ]; then
        grep -qxF "$work/$index/file" "$work/$index.log" || fail "$name: the check does not list the file: $(cat "$work/$index.log")"
    else
        fail "$name: the check failed: $(cat "$work/$index.log")"
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: ${#rows[@]} files, named by the check where they name the checkout or the cache folder whole"
