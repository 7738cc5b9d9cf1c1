# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced, after scripttest.sh, by the tests of the writers that make a folder
# from the build's files (the download page's, Pikto in the browser's), with
# the writer's command as the build runs it in "${command[@]}".

# writes_again <folder option> <folder>: runs the command again into another
# folder, which must hold the same files as the build's, byte for byte.
writes_again() {
    local difference
    if ! "${command[@]}" "$1" "$work/again"; then
        fail "the writer failed with the build's own inputs"
        return
    fi
    difference=$(diff -r "$2" "$work/again" 2>&1 || true)
    [ -z "$difference" ] || fail "a second run writes another folder:"$'\n'"$difference"
}
# value_of <option>: the value that follows the option in the command.
value_of() {
    local option=$1 argument take=
    for argument in "${command[@]}"; do
        [ -n "$take" ] && { echo "$argument"; return; }
        [ "$argument" = "$option" ] && take=yes
    done
}
# with <option> <value>: sets replaced to the command with the option's value
# replaced, where it follows the option, and in the first <option>=<value>.
with() {
    local option=$1 value=$2 argument replace= joined=
    replaced=()
    for argument in "${command[@]}"; do
        if [ -n "$replace" ]; then
            argument=$value
            replace=
        elif [ -z "$joined" ] && [[ $argument == "$option="* ]]; then
            argument=$option=$value
            joined=yes
        fi
        [ "$argument" = "$option" ] && replace=yes
        replaced+=("$argument")
    done
}
