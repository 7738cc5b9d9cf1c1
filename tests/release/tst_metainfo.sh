#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_metainfo.sh <cmake> <appstreamtext.cmake> <app id> <site writer command>...
#
# The AppStream metadata's one reader, through both of its users: the
# READMEs' summary and description (cmake/appstreamtext.cmake) and the
# download page (tools/site/writesite.py), each given the project's metadata
# changed as a row of the table says. A ;, an entity and <em> and <code>
# reach the README as text and the page as markup; the release's version is
# escaped on the page; markup that neither takes and a date that is not one
# are refused by both, with a message, and the page's folder is not written.
set -euo pipefail
cmake=$1 appstreamtext=$2 app_id=$3
shift 3
command=("$@")
python=${command[0]}

source "$(dirname "$0")/../scripttest.sh"

metainfo=
for index in "${!command[@]}"; do
    [ "${command[index]}" = --metainfo ] && metainfo=${command[index + 1]}
done
[ -f "$metainfo" ] || { echo "FAIL: the writer's command names no --metainfo file"; exit 1; }

# The README's reading, with the project's source folder in $work/project.
mkdir -p "$work/project/resources/linux"
cat >"$work/readme.cmake" <<EOF
set(PROJECT_SOURCE_DIR "$work/project")
set(PIKTO_APP_ID "$app_id")
set(Python3_EXECUTABLE "$python")
include("$appstreamtext")
pikto_appstream_text(en summary description)
file(WRITE "$work/readme.txt" "\${summary}\n\${description}")
EOF

sentence='Pikto does not measure eyesight.'
# name|sed script for the metadata|what the README holds, or the refusal's words|what the page holds
rows=(
    "a ; in a paragraph|s/$sentence/Pikto does not measure eyesight; a doctor does./|eyesight; a doctor does.|eyesight; a doctor does."
    "entities in a paragraph|s/$sentence/Pikto \&amp; a card \&lt;\&#261;\&gt;./|Pikto & a card <ą>.|Pikto &amp; a card &lt;ą&gt;."
    "<em> and <code> in a paragraph|s/$sentence/Ask <em>a doctor<\/em> about <code>sha256sum -c<\/code>./|Ask a doctor about sha256sum -c.|Ask <em>a doctor</em> about <code>sha256sum -c</code>."
    "a version with markup characters|s/release version=\"[^\"]*\"/release version=\"1\&lt;2\&amp;3\&quot;\"/|Pikto helps young children|Version 1&lt;2&amp;3&quot; of"
    "a list in the description|s#</description>#<ul><li>Print the card.</li></ul></description>#|refused: a description holds <ul>"
    "<code> inside <em>|s/$sentence/<em>Run <code>pikto<\/code><\/em>/|refused: a paragraph holds <em> with <code> in it"
    "a month that is not one|s/date=\"[^\"]*\"/date=\"2026-13-01\"/|refused: the newest release's date is '2026-13-01', not a day"
    "a date written otherwise|s/date=\"[^\"]*\"/date=\"16.12.2026\"/|refused: the newest release's date is '16.12.2026', not a day"
    "a release without a date|s/ date=\"[^\"]*\"//|refused: the newest release's date is '', not a day"
)
for row in "${rows[@]}"; do
    IFS='|' read -r name script readme page <<<"$row"
    changed=$work/project/resources/linux/$app_id.metainfo.xml.in
    sed "$script" "$metainfo" >"$changed"
    cmp -s "$metainfo" "$changed" && { fail "$name: the sed script '$script' changes nothing"; continue; }
    site_command=()
    for argument in "${command[@]}"; do
        [ "$argument" = "$metainfo" ] && argument=$changed
        site_command+=("$argument")
    done
    rm -rf "$work/site" "$work/readme.txt"
    readme_ok='' site_ok=''
    "$cmake" -P "$work/readme.cmake" >"$work/readme.log" 2>&1 && readme_ok=yes
    "${site_command[@]}" --site "$work/site" >"$work/site.log" 2>&1 && site_ok=yes
    if [[ $readme == "refused: "* ]]; then
        words=${readme#refused: }
        for user in readme site; do
            ok=${user}_ok
            if [ -n "${!ok}" ]; then
                fail "$name: the $user took it"
            elif ! tr -s ' \n' ' ' <"$work/$user.log" | grep -qF "$words"; then
                fail "$name: the $user's refusal does not say '$words': $(cat "$work/$user.log")"
            fi
        done
        [ ! -e "$work/site" ] || fail "$name: the writer left a site behind"
        continue
    fi
    if [ -z "$readme_ok" ]; then
        fail "$name: the README's reading failed: $(cat "$work/readme.log")"
    elif ! tr -s ' \n' ' ' <"$work/readme.txt" | grep -qF "$readme"; then
        fail "$name: the README does not say '$readme':"$'\n'"$(cat "$work/readme.txt")"
    fi
    if [ -z "$site_ok" ]; then
        fail "$name: the writer failed: $(cat "$work/site.log")"
    elif ! tr -s ' \n' ' ' <"$work/site/en.html" | grep -qF "$page"; then
        fail "$name: en.html does not hold '$page'"
    fi
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: ${#rows[@]} kinds of metadata read alike for the README and the page"
