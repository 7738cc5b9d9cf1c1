#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_archivesettings.sh <git> <cmake> <writesourcearchive.cmake> <git checkout>
#
# The source archive and the static Qt's seed are the same bytes whatever the
# settings of the user who makes them: git's (in the user's own git
# configuration, as the clone is made too), the options that tar and xz take
# from the environment, and the umask. Each setting makes a clone of the
# checkout and its source archive, and a seed from a small stand-in for the
# static Qt, made under that umask; each must be the same as without any
# setting. The checksums are printed.
set -euo pipefail
git=$1 cmake=$2 script=$3 checkout=$4

source "$(dirname "$0")/../scripttest.sh"

echo "How the Qt is made" >"$work/note.txt"
# The stand-in has the name that the checkout's scripts give the static Qt,
# so that the seed's script finds it and builds none.
qt_name=$(bash "$checkout/scripts/qt-windows.sh" --name)
seed_script=$checkout/scripts/qt-windows-seed.sh

# make <setting>: the source archive and the seed in $work/<setting>/, in a
# shell with nothing of the caller's settings but those of the row.
make() {
    local folder=$work/$1 config=$2 environment=$3 mask=$4 pair
    mkdir -p "$folder/seed"
    : >"$folder/gitconfig"
    for pair in $config; do
        "$git" config --file "$folder/gitconfig" "${pair%%=*}" "${pair#*=}"
    done
    # shellcheck disable=SC2086 # one assignment a word
    env -u XZ_OPT -u XZ_DEFAULTS -u TAR_OPTIONS -u POSIXLY_CORRECT -u GIT_CONFIG_PARAMETERS \
        GIT_CONFIG_NOSYSTEM=1 GIT_CONFIG_GLOBAL="$folder/gitconfig" PIKTO_CACHE="$folder/cache" $environment \
        bash -c '
        set -euo pipefail
        umask "$1"
        git=$2 cmake=$3 script=$4 checkout=$5 folder=$6 note=$7 qt_name=$8 seed_script=$9
        "$git" clone --quiet --no-hardlinks "$checkout" "$folder/clone"
        "$cmake" -DGIT="$git" -DCHECKOUT="$folder/clone" -DFOLDER=source -DNOTE="$note" \
            -DARCHIVE="$folder/source.tar.xz" -P "$script"
        qt=$folder/cache/$qt_name
        mkdir -p "$qt/bin" "$qt/lib/cmake/Qt6" "$qt/include/QtCore"
        cat "$checkout"/src/rules/*.cpp >"$qt/lib/libQt6Core.a"
        echo "#!/bin/sh" >"$qt/bin/qmake"
        chmod +x "$qt/bin/qmake"
        echo "set(Qt6_FOUND TRUE)" >"$qt/lib/cmake/Qt6/Qt6Config.cmake"
        echo "#include <qglobal.h>" >"$qt/include/QtCore/QtCore"
        touch "$qt/.complete"
        bash "$seed_script" "$folder/seed" >/dev/null
        ' make "$mask" "$git" "$cmake" "$script" "$checkout" "$folder" "$work/note.txt" "$qt_name" "$seed_script"
}

# setting|git configuration|environment|umask
settings=(
    "no setting|||022"
    "core.autocrlf=true|core.autocrlf=true||022"
    "core.eol=crlf|core.eol=crlf||022"
    "tar.umask=user|tar.umask=user||022"
    "umask 077|||077"
    "tar.umask=user under umask 077|tar.umask=user||077"
    "XZ_OPT=--check=sha256||XZ_OPT=--check=sha256|022"
    "XZ_DEFAULTS=-e||XZ_DEFAULTS=-e|022"
    "TAR_OPTIONS=--format=posix||TAR_OPTIONS=--format=posix|022"
    "POSIXLY_CORRECT=1||POSIXLY_CORRECT=1|022"
    "all of them|core.autocrlf=true core.eol=crlf tar.umask=user|XZ_OPT=--check=sha256 XZ_DEFAULTS=-e TAR_OPTIONS=--format=posix POSIXLY_CORRECT=1|077"
)
expected=
for row in "${settings[@]}"; do
    IFS='|' read -r setting config environment mask <<<"$row"
    folder=${setting//[^A-Za-z0-9]/_}
    if ! make "$folder" "$config" "$environment" "$mask" >"$work/$folder.log" 2>&1; then
        fail "with $setting, the archives are not made: $(cat "$work/$folder.log")"
        continue
    fi
    source_sum=$(sha256sum <"$work/$folder/source.tar.xz" | cut -d' ' -f1)
    seed_sum=$(sha256sum <"$work/$folder/seed/$qt_name.tar.xz" | cut -d' ' -f1)
    echo "$setting: source archive $source_sum, seed $seed_sum"
    if [ -z "$expected" ]; then
        expected="$source_sum $seed_sum"
        continue
    fi
    [ "$source_sum" = "${expected% *}" ] || fail "with $setting, another source archive"
    [ "$seed_sum" = "${expected#* }" ] || fail "with $setting, another seed"
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the source archive and the seed are the same under ${#settings[@]} settings"
