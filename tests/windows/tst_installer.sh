#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_installer.sh <setup.exe> <folder of the files it installs> <list of their names> <version>
#
# Installs Pikto with its installer, silently (/S), into a fresh Wine prefix
# (wine.sh: this machine's own Wine) on an English Windows and checks the
# installed files, the Start-menu shortcuts and the entry that "Apps" shows;
# starts the installed program on an X server of its own, waits for its main
# window and ends it with its Exit button, which must give status 0. Installs
# it again over that on a Polish Windows, whose Start-menu shortcuts are
# Polish and no longer English. Uninstalls it silently and checks that
# nothing the installer made is left: no file or folder, no registry key, no
# value that names Pikto.
set -euo pipefail
setup=$(realpath "$1") download=$2 list=$3 version=$4
source "$(dirname "$0")/wine.sh"
wine_start -- "$@"
source "$(dirname "$0")/../scripttest.sh"

for tool in Xvfb:xvfb openbox:openbox xdotool:xdotool xprop:x11-utils localedef:locales; do
    command -v "${tool%%:*}" >/dev/null || { echo "FAIL: ${tool%%:*} is missing (package ${tool#*:})"; exit 1; }
done

# The paths under drive_c, and the registry's keys and every line that
# names Pikto.
snapshot() {
    (cd "$WINEPREFIX" && find drive_c | sort) >"$work/$1.files"
    sed -n 's/^\(\[.*\]\) [0-9]*$/\1/p' "$WINEPREFIX"/*.reg | sort >"$work/$1.keys"
    grep -i -h pikto "$WINEPREFIX"/*.reg >"$work/$1.pikto" || true
}
# unix <Windows path>: where this script finds it.
unix() { sed 's|^[Cc]:|'"$WINEPREFIX"'/drive_c|; s|\\|/|g' <<<"$1"; }

# An X server and a window manager of the test's own, for the installer and
# the program; they end with the test, however it ends, and the program with
# its X server.
"${dies_with_test[@]}" Xvfb -displayfd 5 -screen 0 1920x1080x24 -nolisten tcp -br 5>"$work/display" \
    2>/dev/null &
at_exit "kill $! 2>/dev/null"
until_within 60 grep -q . "$work/display" || { echo "FAIL: Xvfb did not start"; exit 1; }
export DISPLAY=:$(cat "$work/display")
"${dies_with_test[@]}" openbox --sm-disable >/dev/null 2>&1 &
at_exit "kill $! 2>/dev/null"
# openbox announces itself with a check window on the root window.
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
until_within 60 managed || { echo "FAIL: openbox did not start"; exit 1; }

# Wine takes the display language of Windows from the locale. The Polish one
# is made here, as the machine may have none.
mkdir "$work/locales"
localedef -i pl_PL -f UTF-8 "$work/locales/pl_PL.UTF-8"
english=(env LC_ALL=C.UTF-8)
polish=(env LOCPATH="$work/locales" LC_ALL=pl_PL.UTF-8)

wine_prefix "$work/prefix"
at_exit '"${wineserver[@]}" -k 2>/dev/null'
snapshot before

# install <language>: installs silently on a Windows that shows that language.
install() {
    local -n language=$1
    echo "Installing $(basename "$setup") /S on a Windows in $1"
    local start=$SECONDS status=0
    timeout 900 "${language[@]}" "${wine[@]}" "$setup" /S || status=$?
    [ "$status" -eq 0 ] || { echo "FAIL: the installer ended with status $status"; exit 1; }
    wine_settle
    echo "Installed in $((SECONDS - start)) s"
}
install english

# The entry in "Apps".
key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pikto'
"${wine[@]}" reg query "$key" | tr -d '\r' >"$work/entry" ||
    { echo "FAIL: the installer registered no uninstaller under $key"; exit 1; }
# entry <name>: the value's data.
entry() { sed -n "s/^ *$1 *REG_[A-Z_]* *//p" "$work/entry"; }
folder=$(entry InstallLocation)
[ -n "$folder" ] || fail "the entry names no InstallLocation"
[ "$(entry DisplayName)" = Pikto ] || fail "DisplayName is '$(entry DisplayName)'"
[ "$(entry DisplayVersion)" = "$version" ] || fail "DisplayVersion is '$(entry DisplayVersion)', not $version"
[ "$(entry Publisher)" = "The Pikto developers" ] || fail "Publisher is '$(entry Publisher)'"
[ "$(entry DisplayIcon)" = "$folder\\Pikto.exe,0" ] || fail "DisplayIcon is '$(entry DisplayIcon)'"
[ "$(entry UninstallString)" = "\"$folder\\Uninstall.exe\"" ] ||
    fail "UninstallString is '$(entry UninstallString)'"
[ "$(entry QuietUninstallString)" = "\"$folder\\Uninstall.exe\" /S" ] ||
    fail "QuietUninstallString is '$(entry QuietUninstallString)'"

# The files, each the one built, and the uninstaller.
installed=$(unix "$folder")
expected=$( (cat "$list"; echo Uninstall.exe) | sort)
[ "$(ls "$installed" | sort)" = "$expected" ] ||
    fail "$folder holds $(ls "$installed" | tr '\n' ' '), not $(echo $expected)"
while read -r file; do
    cmp -s "$installed/$file" "$download/$file" || fail "the installed $file is not the built one"
done <"$list"
# In kilobytes, what the files take.
bytes=$(cat "$installed"/* | wc -c)
size=$(($(entry EstimatedSize)))
[ $((size * 1024)) -le "$bytes" ] && [ $((size * 1024 + 1024 * 9)) -gt "$bytes" ] ||
    fail "EstimatedSize is $size KB for $bytes bytes"

# shortcuts <card> <chart>: the Start-menu folder holds the shortcuts to the
# program and to the card and the chart for each paper, under these names,
# each to its file, and nothing else.
shortcuts() {
    local menu
    menu=$(find "$WINEPREFIX/drive_c/users" -path '*/Start Menu/Programs/Pikto' -type d)
    local -A expected=(
        ["Pikto.lnk"]=Pikto.exe
        ["$1 (A4).lnk"]=pikto-card-a4.pdf
        ["$1 (Letter).lnk"]=pikto-card-letter.pdf
        ["$2 (A4).lnk"]=pikto-chart-a4.pdf
        ["$2 (Letter).lnk"]=pikto-chart-letter.pdf
    )
    if [ -z "$menu" ]; then
        fail "no Pikto folder in the Start menu"
        return
    fi
    [ "$(ls "$menu" | sort)" = "$(printf '%s\n' "${!expected[@]}" | sort)" ] ||
        fail "the Start menu's Pikto folder holds: $(ls "$menu" | tr '\n' ';')"
    local shortcut
    for shortcut in "${!expected[@]}"; do
        [ -f "$menu/$shortcut" ] || continue
        grep -a -q -F "$folder\\${expected[$shortcut]}" "$menu/$shortcut" ||
            fail "$shortcut does not lead to ${expected[$shortcut]}"
    done
}
shortcuts "Pikto card" "Pikto practice chart"

echo "Starting the installed Pikto.exe"
start=$SECONDS
timeout 600 "${wine[@]}" "$folder\\Pikto.exe" >"$work/pikto.log" 2>&1 &
program=$!
ended() { ! kill -0 "$program" 2>/dev/null; }
window=$(timeout 300 xdotool search --sync --onlyvisible --name '^Pikto$' | head -1) || true
if [ -z "$window" ]; then
    fail "the installed program showed no main window within 5 minutes"
    kill "$program" 2>/dev/null || true
else
    echo "Main window after $((SECONDS - start)) s; clicking Exit"
    # Exit is the last of the buttons along the top, at this point of the
    # window; a click that came before the window took clicks is repeated.
    deadline=$((SECONDS + 120))
    until ended || [ "$SECONDS" -ge "$deadline" ]; do
        xdotool mousemove --window "$window" 453 25 click 1
        until_within 15 ended || true
    done
    ended || { fail "the installed program did not end within 2 minutes of Exit"; kill "$program" 2>/dev/null || true; }
fi
status=0
wait "$program" || status=$?
[ "$status" -eq 0 ] || fail "the installed program ended with status $status after Exit"
if crash=$(wine_crashes "$work/pikto.log"); then
    fail "the installed program crashed under Wine: $crash"
fi

# Over the English installation, in Polish: the names are Polish, spelt with
# their own letters, and no English one is left.
install polish
shortcuts "Karta Pikto" "Tablica do ćwiczeń Pikto"

echo "Uninstalling with Uninstall.exe /S"
status=0
timeout 600 "${polish[@]}" "${wine[@]}" "$folder\\Uninstall.exe" /S || status=$?
[ "$status" -eq 0 ] || fail "the uninstaller ended with status $status"
wine_settle
snapshot after
# The uninstaller goes on from a copy of itself in the temp folder, so that it
# can remove its own file; it asks Windows to remove that copy when it
# restarts.
left=$(comm -13 "$work/before.files" "$work/after.files" |
    grep -E -v '^drive_c/users/[^/]+/Temp/~nsu[^/]*\.tmp(/Un\.exe)?$' || true)
[ -z "$left" ] || fail "the uninstaller left files and folders:"$'\n'"$left"
left=$(comm -13 "$work/before.keys" "$work/after.keys")
[ -z "$left" ] || fail "the uninstaller left registry keys:"$'\n'"$left"
left=$(comm -13 <(sort "$work/before.pikto") <(sort "$work/after.pikto"))
[ -z "$left" ] || fail "the registry still names Pikto:"$'\n'"$left"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: $(basename "$setup") installs Pikto in English and in Polish, Pikto starts and ends, and it uninstalls cleanly"
