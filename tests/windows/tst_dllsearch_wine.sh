#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_dllsearch_wine.sh <Pikto.exe> <MinGW-w64 C++ compiler> <objdump> <folder>
#
# A version.dll beside Pikto.exe, one of the DLLs it imports that Windows
# looks for in the program's folder first, is not loaded in place of the
# system's: the planted one leaves a mark when it is loaded. The same program
# with its DependentLoadFlags cleared, started the same way, must load it,
# or Wine did not look beside the program at all and the test proves nothing.
# Wine 10 of the chroot runs both (wine.sh).
set -euo pipefail
executable=$(realpath "$1") compiler=$2 objdump=$3 folder=$4
source "$(dirname "$0")/wine.sh"
mkdir -p "$folder"
folder=$(realpath "$folder")
wine_start --chroot-wine --bind "$(dirname "$executable")" --bind "$folder" -- "$@"
source "$(dirname "$0")/../scripttest.sh"

rm -rf "${folder:?}"/*
cat >"$folder/planted.cpp" <<'EOF'
#include <windows.h>

// Leaves planted-loaded beside itself when it is loaded, and stands in for
// what Pikto.exe imports from version.dll.
extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        char path[MAX_PATH + 16];
        const DWORD length = GetModuleFileNameA(instance, path, MAX_PATH);
        char *name = path + length;
        while (name > path && name[-1] != '\\')
            --name;
        lstrcpyA(name, "planted-loaded");
        CloseHandle(CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
    }
    return TRUE;
}
extern "C" DWORD WINAPI PlantedSize(LPCWSTR, LPDWORD) { return 0; }
extern "C" BOOL WINAPI PlantedInfo(LPCWSTR, DWORD, DWORD, LPVOID) { return FALSE; }
extern "C" BOOL WINAPI PlantedQuery(LPCVOID, LPCWSTR, LPVOID *, PUINT) { return FALSE; }
EOF
cat >"$folder/planted.def" <<'EOF'
LIBRARY version.dll
EXPORTS
GetFileVersionInfoSizeW = PlantedSize@8
GetFileVersionInfoW = PlantedInfo@16
VerQueryValueW = PlantedQuery@16
EOF
"$compiler" -shared -static -o "$folder/version.dll" "$folder/planted.cpp" "$folder/planted.def" ||
    { echo "FAIL: the planted version.dll does not build"; exit 1; }

# flagged: the program as built; cleared: its DependentLoadFlags set to 0.
config_offset=$("$objdump" -h "$executable" | awk '$2 == ".loadcfg" { print $6 }')
[ -n "$config_offset" ] || { echo "FAIL: $executable has no section .loadcfg"; exit 1; }
for copy in flagged cleared; do
    mkdir "$folder/$copy"
    cp "$executable" "$folder/version.dll" "$folder/$copy/"
done
printf '\0\0' | dd of="$folder/cleared/Pikto.exe" bs=1 seek=$((0x$config_offset + 0x36)) conv=notrunc status=none

wine_prefix "$folder/prefix"
at_exit '"${wineserver[@]}" -k 2>/dev/null'
# Loaded or not, the DLLs that the program imports are settled long before
# its window shows, which takes seconds under emulation; it runs on no
# display, and is ended after that time.
for copy in cleared flagged; do
    timeout 90 env -u DISPLAY "${wine[@]}" "$folder/$copy/Pikto.exe" >"$work/$copy.log" 2>&1 || true
    "${wineserver[@]}" -k 2>/dev/null || true
    wine_settle
    if [ -e "$folder/$copy/planted-loaded" ]; then
        echo "$copy: the planted version.dll was loaded"
    else
        echo "$copy: the planted version.dll was not loaded"
    fi
done
if [ ! -e "$folder/cleared/planted-loaded" ]; then
    fail "Wine did not load the planted version.dll even without DependentLoadFlags: the test proves nothing"
elif [ -e "$folder/flagged/planted-loaded" ]; then
    fail "with DependentLoadFlags LOAD_LIBRARY_SEARCH_SYSTEM32, Wine loaded the planted version.dll beside Pikto.exe"
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS: a version.dll beside Pikto.exe is loaded only where its DependentLoadFlags are cleared"
