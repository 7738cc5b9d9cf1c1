#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_sourcearchive.sh <source archive> <git checkout> <Pikto.exe> <zip> <setup.exe>
#
# The source archive holds the checkout's committed files and the note on how
# the static Qt is made, in one folder, with one time, no owner, in name
# order. Unpacked into an empty folder elsewhere, whose path holds a space, it
# builds with scripts/build-windows.sh the same Pikto.exe, zip and installer,
# byte for byte: the build folder reaches none of them. It builds so as on
# a minimal Debian 12 with only the parts of scripts/install-deps.sh that
# build-windows.sh installs, with CI set, under which a missing program is
# fatal: every other program is hidden from the build, and from the archive's
# writer, which writes the same archive again there from a clone of the
# checkout. A checkout with changes that are not committed writes no archive,
# and the test is skipped, but under CI, whose clone a build must leave clean.
# The builds sign with no program.
set -euo pipefail
archive=$1 checkout=$2 executable=$3 zip=$4 setup=$5

if [ ! -f "$archive" ] && [ -n "$(git -C "$checkout" status --porcelain)" ]; then
    reason="$checkout has changes that are not committed, so the build wrote no $(basename "$archive")"
    if [ -n "${CI-}" ]; then
        echo "FAIL: $reason; CI builds a clean clone, which a build must leave clean"
        exit 1
    fi
    echo "SKIP: $reason"
    exit 77
fi

source "$(dirname "$0")/../scripttest.sh"

folder=$(basename "$archive" .tar.xz)
tar -tJf "$archive" >"$work/entries"
outside=$(grep -v "^$folder/" "$work/entries" || true)
[ -z "$outside" ] || fail "entries outside $folder/:"$'\n'"$outside"
sed -n "s|^$folder/||p" "$work/entries" | grep -v -e '/$' -e '^$' | sort >"$work/files"
(git -C "$checkout" ls-tree -r --name-only HEAD && echo qt-for-windows.txt) | sort >"$work/committed"
difference=$(diff "$work/committed" "$work/files" || true)
[ -z "$difference" ] || fail "the archive's files are not the commit's and the Qt note:"$'\n'"$difference"
committed_entries=$(grep -v -x "$folder/qt-for-windows.txt" "$work/entries")
[ "$committed_entries" = "$(LC_ALL=C sort <<<"$committed_entries")" ] || fail "the entries are not in name order"
owners=$(tar --numeric-owner -tvJf "$archive" | awk '{ print $2 }' | sort -u)
[ "$owners" = 0/0 ] || fail "the entries have the owners $(echo $owners), not 0/0"
times=$(tar --full-time -tvJf "$archive" | awk '{ print $4, $5 }' | sort -u)
[ "$(wc -l <<<"$times")" -eq 1 ] || fail "the entries have $(wc -l <<<"$times") times, not one"

# What someone holding the download needs to build the same Qt. It is
# unpacked into a folder whose path holds a space, as many users' do.
mkdir "$work/my builds"
unpacked="$work/my builds/$folder"
tar -xJf "$archive" -C "$work/my builds"
note=$unpacked/qt-for-windows.txt
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
for words in "qt6-base $qt_version" scripts/qt-windows.sh scripts/qt-windows-build.sh \
    scripts/qt-windows.options cmake/mingw-i686.cmake scripts/qt-windows.patch \
    'bash scripts/build-windows.sh'; do
    grep -qF "$words" "$note" || fail "qt-for-windows.txt does not say '$words'"
done

# Every program but those of the packages that a minimal Debian 12 has (the
# essential ones and apt) and of the parts that build-windows.sh installs,
# with all that they depend on, hidden in a mount namespace of the build's
# own behind an empty file that is no program; /usr/local/bin is emptied.
packages=$(awk '/^ *\[(build|windows|web)\]="/ { on = 1 } on { print } on && /"$/ { on = 0 }' \
    "$unpacked/scripts/install-deps.sh" | sed 's/^ *\[[a-z-]*\]="//; s/"$//')
essential=$(dpkg-query -W -f='${Package} ${Essential}\n' | awk '$2 == "yes" { print $1 }')
# shellcheck disable=SC2086 # one package a word
apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks --no-replaces \
    --no-enhances $essential apt $packages | grep -v '^ ' | sed 's/:.*//' | sort -u >"$work/declared"
dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' | awk '$1 == "ii" { print $2 }' |
    while read -r package; do
        grep -qxF "${package%%:*}" "$work/declared" || echo "$package"
    done >"$work/undeclared"
for package in xvfb lintian osslsigncode; do
    ! dpkg-query -W "$package" >/dev/null 2>&1 || grep -qx "$package" "$work/undeclared" ||
        fail "the package $package is not among those hidden"
done
# shellcheck disable=SC2046 # one package a line
{ dpkg -L $(cat "$work/undeclared") 2>/dev/null || true; } | { grep -E '^(/usr)?/s?bin/' || true; } |
    while read -r program; do
        [ ! -f "$program" ] || [ -L "$program" ] || echo "$program"
    done >"$work/programs"
# mount, which hides them, last.
{ grep -v '/mount$' "$work/programs" || true; grep '/mount$' "$work/programs" || true; } >"$work/hidden"
touch "$work/no-program"
mkdir "$work/no-programs"

# In that namespace, the unpacked source builds, and a clone of the checkout
# writes its source archive again, the same as the build's.
echo "Building the unpacked source in $unpacked, with CI set and $(wc -l <"$work/hidden") programs hidden"
start=$SECONDS
if ! unshare --user --map-root-user --mount bash -c '
    set -e
    mount --bind "$3" /usr/local/bin
    while read -r program; do mount --bind "$1" "$program"; done <"$2"
    export PATH=/usr/sbin:/usr/bin:/sbin:/bin
    (cd "$4" && CI=1 bash scripts/build-windows.sh)
    git clone --quiet --no-hardlinks "$5" "$6/clone"
    cmake -DGIT=git -DCHECKOUT="$6/clone" -DFOLDER="$(basename "$7" .tar.xz)" \
        -DNOTE="$(dirname "$7")/qt-for-windows.txt" -DARCHIVE="$6/again.tar.xz" \
        -P "$6/clone/cmake/writesourcearchive.cmake"' \
    hiding "$work/no-program" "$work/hidden" "$work/no-programs" "$unpacked" "$checkout" "$work" \
    "$archive" >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log"
    fail "the unpacked source's build or the archive's writer failed where only declared programs run"
else
    echo "Built in $((SECONDS - start)) s"
    for built in "$executable" "$zip" "$setup"; do
        again=$unpacked/build-windows/$(basename "$built")
        cmp -s "$built" "$again" ||
            fail "$(basename "$built") built from the archive differs in $(cmp -l "$built" "$again" 2>/dev/null | wc -l) bytes"
    done
    cmp -s "$archive" "$work/again.tar.xz" || fail "the source archive written again is another"
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $(basename "$archive") builds the same Pikto.exe, zip and installer in another folder"
