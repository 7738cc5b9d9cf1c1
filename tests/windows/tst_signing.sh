#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_signing.sh <source> <cmake> <build type> <Qt's toolchain file>
#                <chain-loaded toolchain file> <native build>
#
# A distributor's signing command signs the downloads, in this order:
# Pikto.exe before the zip and the installer take it, the uninstaller inside
# the installer, and the installer. The test builds the downloads in a folder
# of its own with a command that signs with osslsigncode and a throw-away
# self-signed certificate, whose password lies in a file. Each signature is
# valid for that certificate; Pikto.exe without its signature is the unsigned
# one, byte for byte; and the password is nowhere in the build folder or in
# what the build printed.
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

# The command signs in place, and keeps a copy of each file it signed, in order.
mkdir "$work/signed"
cat >"$work/sign" <<EOF
#!/bin/sh
set -e
osslsigncode sign -pkcs12 "$work/signer.p12" -readpass "$work/password" -h sha256 \\
    -n Pikto -in "\$1" -out "\$1.signed" >/dev/null
mv "\$1.signed" "\$1"
cp "\$1" "$work/signed/\$(( \$(ls "$work/signed" | wc -l) + 1 ))-\$(basename "\$1")"
EOF
chmod +x "$work/sign"

build=$work/build
if ! PIKTO_SIGN_COMMAND="$work/sign" "$cmake" -S "$source_dir" -B "$build" -G Ninja \
    -DCMAKE_BUILD_TYPE="$build_type" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$chainload" -DPIKTO_HOST_BUILD="$host_build" \
    -DBUILD_TESTING=OFF >"$work/build.log" 2>&1 ||
    ! "$cmake" --build "$build" --verbose --target piktowindowsdownloads >>"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log"
    echo "FAIL: the signed build failed"
    exit 1
fi
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
setup=$build/Pikto-$version-setup.exe

mapfile -t signed < <(ls "$work/signed" | sort -n)
order=$(printf '%s\n' "${signed[@]}" | sed 's/^[0-9]*-//')
[ ${#signed[@]} -eq 3 ] && [ "${signed[0]}" = 1-Pikto.exe ] && [ "${signed[2]}" = "3-$(basename "$setup")" ] ||
    fail "the command signed, in this order:"$'\n'"$order"$'\n'"not Pikto.exe, the uninstaller and the installer"

verify() {
    osslsigncode verify -CAfile "$work/certificate.pem" -in "$1" >"$work/verify.log" 2>&1 ||
        fail "osslsigncode finds no valid signature on $2: $(grep -i -m 3 -e fail -e error "$work/verify.log")"
}
for file in "${signed[@]}"; do
    verify "$work/signed/$file" "$file"
done
cmp -s "$work/signed/3-$(basename "$setup")" "$setup" || fail "the installer is not the one signed"
unzip -p "$build/Pikto-$version-windows.zip" Pikto.exe >"$work/zipped.exe"
verify "$work/zipped.exe" "the zip's Pikto.exe"

osslsigncode remove-signature -in "$build/download/Pikto.exe" -out "$work/removed.exe" >/dev/null
cmp -s "$work/removed.exe" "$build/Pikto.exe" ||
    fail "Pikto.exe without its signature differs from the unsigned one in $(cmp -l "$work/removed.exe" "$build/Pikto.exe" | wc -l) bytes"

grep -rqF "$password" "$build" && fail "the build folder holds the password"
grep -qF "$password" "$work/build.log" && fail "the build printed the password"

[ "$failures" -eq 0 ] || exit 1
echo "PASS: Pikto.exe, the uninstaller and the installer are signed in this order, and nothing else changes"
