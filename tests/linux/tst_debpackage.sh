#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_debpackage.sh <cpack> <build folder> <version> <folder of the built card and chart>
#
# Builds the Debian package from the build folder into a throw-away folder,
# checks it with lintian, checks its control fields and file list, and unpacks
# it to check that what the desktop entry names is really installed.
set -euo pipefail
cpack=$1 build=$2 version=$3 card_dir=$4

source "$(dirname "$0")/../scripttest.sh"

(cd "$work" && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >cpack.log 2>&1) || {
    cat "$work/cpack.log"
    exit 1
}
debs=("$work"/out/*.deb)
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one package, got: ${debs[*]}"; exit 1; }
deb=${debs[0]}

# Every finding counts, pedantic ones too; an override in the package needs a
# reason of its own.
lintian --no-cfg -EvIL +pedantic --fail-on error,warning,info,pedantic "$deb" ||
    fail "lintian finds fault with the package"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pikto ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', not $version"
[ "$(field Section)" = education ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"

# The program links Qt Widgets; the symbols are rendered at build time, so it
# needs no Qt SVG at run time.
depends=$(field Depends)
echo "Depends: $depends"
for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -Eq "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package"
done
grep -q libqt6svg6 <<<"$depends" && fail "Depends names libqt6svg6"

files=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||')
doc=usr/share/doc/pikto
for file in usr/bin/pikto $doc/pikto-card-a4.pdf $doc/pikto-card-letter.pdf $doc/pikto-chart-a4.pdf \
    $doc/pikto-chart-letter.pdf $doc/changelog.gz $doc/copyright usr/share/man/man1/pikto.1.gz \
    usr/share/applications/io.github.pikto.Pikto.desktop \
    usr/share/metainfo/io.github.pikto.Pikto.metainfo.xml; do
    grep -qx "$file" <<<"$files" || fail "the package lacks $file"
done

root=$work/root
dpkg -x "$deb" "$root"
[ -x "$root/usr/bin/pikto" ] || fail "usr/bin/pikto is not executable"
for paper in a4 letter; do
    for sheet in card chart; do
        cmp -s "$root/$doc/pikto-$sheet-$paper.pdf" "$card_dir/pikto-$sheet-$paper.pdf" ||
            fail "the installed $paper $sheet differs from the built one"
    done
done
# The newest changelog entry is this version.
changelog_version=$(zcat "$root/$doc/changelog.gz" | head -1 | sed -n 's/^pikto (\([^)]*\)).*/\1/p')
[ "$changelog_version" = "$version" ] ||
    fail "the changelog's newest entry is '$changelog_version', not $version"

desktop=$root/usr/share/applications/io.github.pikto.Pikto.desktop
exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec_name" ] || fail "the desktop entry starts '$exec_name', which is not in usr/bin"
icon=$(sed -n 's/^Icon=//p' "$desktop")
compgen -G "$root/usr/share/icons/hicolor/*/apps/$icon.png" >/dev/null ||
    fail "no hicolor PNG icon named '$icon'"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $(basename "$deb")"
