#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_signing.sh <source> <cmake> <build type> <Qt's toolchain file>
#                <chain-loaded toolchain file> <native build>
#
# A distributor's signing program signs the downloads, in this order:
# Pikto.exe before the zip and the installer take it, the uninstaller inside
# the installer, and the installer. The test builds the downloads in a folder
# of its own with a program that signs with osslsigncode and a throw-away
# self-signed certificate, whose password lies in a file; the program lies in
# a folder whose name holds a space, $HOME and backticks, which CMake and
# makensis must both take as they stand. Each signature is valid for that
# certificate, and Pikto.exe without its signature is the unsigned one, byte
# for byte. Configured again without PIKTO_SIGN_COMMAND, the folder signs
# still. Its tests that compare the downloads with unsigned ones are not run.
# A PIKTO_SIGN_COMMAND that is not the absolute path of an executable,
# a command with the password among its options say, is refused at
# configuration; the password is nowhere in the build folders or in what
# CMake and the build printed.
set -euo pipefail
source_dir=$1 cmake=$2 build_type=$3 toolchain=$4 chainload=$5 host_build=$6
for tool in osslsigncode openssl unzip; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is missing (package $tool)"; exit 1; }
done

source "$(dirname "$0")/../scripttest.sh"

# The certificate, and its PKCS#12 file, whose password only a file holds.
openssl rand -hex 16 >"$work/password"
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Pikto test signer" \
    -keyout "$work/key.pem" -out "$work/certificate.pem" 2>/dev/null
openssl pkcs12 -export -inkey "$work/key.pem" -in "$work/certificate.pem" \
    -passout "file:$work/password" -out "$work/signer.p12"
password=$(cat "$work/password")

# The program signs in place, and keeps a copy of each file it signed, in order.
signer_dir="$work/"'signing tools $HOME `date`'
signer=$signer_dir/sign
mkdir "$signer_dir" "$work/signed"
cat >"$signer" <<EOF
#!/bin/sh
set -e
osslsigncode sign -pkcs12 "$work/signer.p12" -readpass "$work/password" -h sha256 \\
    -n Pikto -in "\$1" -out "\$1.signed" >/dev/null
mv "\$1.signed" "\$1"
cp "\$1" "$work/signed/\$(( \$(ls "$work/signed" | wc -l) + 1 ))-\$(basename "\$1")"
EOF
chmod +x "$signer"

# configure <folder> [<option>]...: configures a Windows build of the
# checkout there, with no tests unless an option asks for them.
log=$work/build.log
: >"$log"
configure() {
    local folder=$1
    shift
    "$cmake" -S "$source_dir" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_CHAINLOAD_TOOLCHAIN_FILE="$chainload" \
        -DPIKTO_HOST_BUILD="$host_build" -DBUILD_TESTING=OFF "$@" >>"$log" 2>&1
}

echo "Values of PIKTO_SIGN_COMMAND that are refused"
touch "$work/not-executable"
# name|value|what the refusal says
refused=(
    "a command with the password among its options|$signer -pass $password|names no file"
    "a program's name without its folder|sign|is not an absolute path"
    "a folder|$signer_dir|names a folder"
    "a file that is not executable|$work/not-executable|names a file that is not executable"
    "two paths in a CMake list|$signer;$signer|holds a ; or a line break"
)
for index in "${!refused[@]}"; do
    IFS='|' read -r name value words <<<"${refused[index]}"
    start=$(wc -l <"$log")
    if PIKTO_SIGN_COMMAND=$value configure "$work/refused-$index"; then
        fail "$name: the configuration took it"
    elif ! tail -n +"$((start + 1))" "$log" | tr -s ' \n' ' ' | grep -qF "PIKTO_SIGN_COMMAND $words"; then
        fail "$name: the refusal does not say '$words':"$'\n'"$(tail -n +"$((start + 1))" "$log" | tail -n 8)"
    fi
done

# build: builds the downloads in $build, or ends the test.
build=$work/build
build() {
    "$cmake" --build "$build" --verbose --target piktowindowsdownloads >>"$log" 2>&1 && return
    tail -n 40 "$log"
    echo "FAIL: the signed build failed"
    exit 1
}
verify() {
    osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" >"$work/verify.log" 2>&1 ||
        fail "osslsigncode finds no valid signature on $2: $(grep -i -m 3 -e fail -e error "$work/verify.log")"
}
# signed_in_order <first> <what>: the program signed, from its <first>
# signature on, Pikto.exe, the uninstaller and the installer, and the build
# took what it signed.
signed_in_order() {
    local first=$1 what=$2 signed order file
    mapfile -t signed < <(ls "$work/signed" | sort -n | tail -n +"$first")
    order=$(printf '%s\n' "${signed[@]}" | sed 's/^[0-9]*-//')
    [ ${#signed[@]} -eq 3 ] && [ "${signed[0]}" = "$first-Pikto.exe" ] &&
        [ "${signed[2]}" = "$((first + 2))-$(basename "$setup")" ] ||
        fail "$what, the program signed, in this order:"$'\n'"$order"$'\n'"not Pikto.exe, the uninstaller and the installer"
    for file in "${signed[@]}"; do
        verify "$work/signed/$file" "$file, $what"
    done
    cmp -s "$work/signed/$((first + 2))-$(basename "$setup")" "$setup" || fail "$what, the installer is not the one signed"
    unzip -p "$build/Pikto-$version-windows.zip" Pikto.exe >"$work/zipped.exe"
    verify "$work/zipped.exe" "the zip's Pikto.exe, $what"
    osslsigncode remove-signature -in "$build/download/Pikto.exe" -out "$work/removed-$first.exe" >/dev/null
    cmp -s "$work/removed-$first.exe" "$build/Pikto.exe" ||
        fail "$what, Pikto.exe without its signature differs from the unsigned one in $(cmp -l "$work/removed-$first.exe" "$build/Pikto.exe" | wc -l) bytes"
}

echo "A build with $signer"
PIKTO_SIGN_COMMAND=$signer configure "$build" || { tail -n 40 "$log"; echo "FAIL: the configuration failed"; exit 1; }
build
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/Pikto-$version-setup.exe
signed_in_order 1 "built first"

echo "The same folder, configured again without PIKTO_SIGN_COMMAND"
(unset PIKTO_SIGN_COMMAND && configure "$build") || { tail -n 40 "$log"; echo "FAIL: the configuration failed"; exit 1; }
rm "$build/download/Pikto.exe" "$setup"
build
signed_in_order 4 "configured again without PIKTO_SIGN_COMMAND"

echo "The tests of a folder that signs"
# Those that build the downloads again, unsigned, and compare their bytes with
# the signed ones are reported as not run; the others run.
if ! PIKTO_SIGN_COMMAND=$signer configure "$work/tested" -DBUILD_TESTING=ON; then
    fail "with its tests, the configuration failed:"$'\n'"$(tail -n 20 "$log")"
else
    # "<name> <disabled or runs>" of each test of the folder.
    tests=$("$(dirname "$cmake")/ctest" --test-dir "$work/tested" --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    disabled = any(p["name"] == "DISABLED" and p["value"] for p in test.get("properties", []))
    print(test["name"], "disabled" if disabled else "runs")')
    expected=$(grep -E '^(tst_setupreproducible|tst_sourcearchive) ' <<<"$tests" | sed 's/ .*/ disabled/')
    [ "$(grep ' disabled$' <<<"$tests")" = "$expected" ] && grep -q '^tst_setupreproducible ' <<<"$tests" ||
        fail "in a folder that signs, the tests not run are:"$'\n'"$(grep ' disabled$' <<<"$tests" || echo none)"
fi

grep -rqF "$password" "$build" "$work/tested" "$work"/refused-* && fail "a build folder holds the password"
grep -qF "$password" "$log" && fail "CMake or the build printed the password"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the signing program is taken as one path and kept, and Pikto.exe, the uninstaller and the installer are signed in this order, and nothing else changes, and no test compares them with unsigned ones"
