#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_webwriter.sh <app folder> <writer command>...
#
# The writer of Pikto in the browser, run again with the build's own inputs
# into another folder, writes the same files, byte for byte. Given a
# malformed input it refuses, names the fault and writes nothing. Given a
# changed style or picture it names another edition (the cache in sw.js), so
# that a returning visitor's browser, which installs a worker again only when
# its bytes differ, takes the new files.
set -euo pipefail
app=$1
shift
command=("$@")

source "$(dirname "$0")/../scripttest.sh"
source "$(dirname "$0")/../writertest.sh"

writes_again --app "$app"

main_ui=$(value_of --main-ui)
help_ui=$(value_of --help-ui)
sources=$(value_of --sources)
mkdir -p "$work/bad/sources" "$work/bad/symbols" "$work/bad/texts" "$work/bad/viewbox" "$work/bad/calls"
printf '<ui version="4.0"><widget class="QWidget" name="TPikto">' >"$work/bad/broken.ui"
sed 's/name="testImg4"/name="testImg5"/' "$main_ui" >"$work/bad/noholder.ui"
sed 's/name="MemoHelp1"/name="MemoHelp2"/' "$help_ui" >"$work/bad/nohelptext.ui"
sed 's/<tabstop>Button5<\/tabstop>//' "$main_ui" >"$work/bad/notab.ui"
sed 's/<red>128<\/red>/<red>300<\/red>/' "$main_ui" >"$work/bad/colour.ui"
sed 's/name="buttonFontPixelSize"/name="buttonFontSize"/' "$main_ui" >"$work/bad/nofontsize.ui"
sed '/name="textFontPixelSize"/,/<\/property>/s/<number>[0-9]*</<number>0</' "$help_ui" >"$work/bad/textsize.ui"
core_source=$(value_of --core-source)
sed 's/^PIKTO_EXPORT(kind)/extern "C"/' "$core_source" >"$work/bad/nokind.cpp"
sed 's/^PIKTO_EXPORT/extern "C"/' "$core_source" >"$work/bad/noexports.cpp"
echo 'not a core' >"$work/bad/core.js"
echo 'not a picture' >"$work/bad/icon.png"
cp "$sources"/* "$work/bad/sources/"
sed -i 's/\$title/$subtitle/' "$work/bad/sources/index.html"
cp "$(value_of --symbols)"/{circle,square,house}.svg "$work/bad/symbols/"
cp "$sources"/* "$work/bad/texts/"
sed -i "/^ *failed: 'Pikto/d" "$work/bad/texts/texts.js"
cp "$sources"/* "$work/bad/calls/"
sed -i 's/core\.symbolSize()/core.symbolEdge()/' "$work/bad/calls/pikto.js"
cp "$(value_of --symbols)"/*.svg "$work/bad/viewbox/"
sed -i 's/ viewBox="[^"]*"//' "$work/bad/viewbox/house.svg"

# option|file|what the refusal names
cases=(
    "--main-ui|$work/bad/broken.ui|is no well-formed XML"
    "--main-ui|$work/bad/noholder.ui|the picture holders are not testImg1 to testImg4"
    "--main-ui|$work/bad/notab.ui|the button Button5 is not in the tab order"
    "--main-ui|$work/bad/colour.ui|colour component outside 0 to 255"
    "--main-ui|$work/bad/nofontsize.ui|TPikto has no buttonFontPixelSize property of the kind number"
    "--help-ui|$work/bad/textsize.ui|textFontPixelSize is not a size in pixels"
    "--help-ui|$work/bad/nohelptext.ui|there is no widget MemoHelp1"
    "--core|$work/bad/core.js|is no core compiled to JavaScript"
    "--core-source|$work/bad/nokind.cpp|pikto.js calls core.kind, which $work/bad/nokind.cpp does not export"
    "--core-source|$work/bad/noexports.cpp|$work/bad/noexports.cpp exports no function"
    "--sources|$work/bad/calls|pikto.js calls core.symbolEdge, which"
    "--icon|$work/bad/icon.png|is no PNG picture"
    "--sources|$work/bad/sources|asks for 'subtitle'"
    "--symbols|$work/bad/symbols|cannot read $work/bad/symbols/apple.svg"
    "--symbols|$work/bad/viewbox|$work/bad/viewbox/house.svg has no viewBox"
    "--sources|$work/bad/texts|texts.js has no failed text in en"
)
for case in "${cases[@]}"; do
    IFS='|' read -r option file message <<<"$case"
    with "$option" "$file"
    rm -rf "$work/refused"
    if output=$("${replaced[@]}" --app "$work/refused" 2>&1); then
        fail "the writer took $option $file"
    elif [[ $output != "writeapp.py: "*"$message"* ]]; then
        fail "the writer refused $option $file with: $output"
    elif [ -e "$work/refused" ]; then
        fail "refusing $option $file, the writer wrote $work/refused"
    fi
done

edition_of() {
    sed -n "s/^const editionCache = '\(.*\)';\$/\1/p" "$1/sw.js"
}
built=$(edition_of "$app")
[ -n "$built" ] || fail "$app/sw.js names no edition"
mkdir -p "$work/changed"
cp -r "$sources" "$work/changed/sources"
echo '/* changed */' >>"$work/changed/sources/pikto.css"
cp -r "$(value_of --symbols)" "$work/changed/symbols"
# A change to what is drawn: the writer leaves out a picture's comments.
sed -i 's|</svg>|<circle cx="1" cy="1" r="1"/></svg>|' "$work/changed/symbols/apple.svg"
# option|folder|what is changed
changes=(
    "--sources|$work/changed/sources|the style"
    "--symbols|$work/changed/symbols|a picture"
)
for change in "${changes[@]}"; do
    IFS='|' read -r option folder what <<<"$change"
    with "$option" "$folder"
    rm -rf "$work/edition"
    if ! "${replaced[@]}" --app "$work/edition"; then
        fail "the writer failed with $what changed"
    elif [ -z "$(edition_of "$work/edition")" ] || [ "$(edition_of "$work/edition")" = "$built" ]; then
        fail "with $what changed the writer names the edition '$(edition_of "$work/edition")', as before"
    fi
done

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "PASS: the writer writes the same folder again, names a new edition for ${#changes[@]} changed inputs" \
    "and refuses ${#cases[@]} malformed inputs"
