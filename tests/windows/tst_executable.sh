#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_executable.sh <objdump> <Pikto.exe> <README.md> <folder>...
#
# The Windows program is one 32-bit GUI executable that runs beside nothing
# else: it needs no DLL that a Windows installation does not have, and it
# starts without Direct3D. It is no bigger than the README says. It names
# none of the folders it was built from or in, nor those of its Qt, so that
# it is the same wherever it is built; and its Qt has no install folder
# compiled in, which would name the cache folder it was built in (a static Qt
# loads no plugins from folders). Its load configuration limits the search for
# the DLLs it imports to Windows' system folder, so that a DLL of a system's
# name beside the program is not loaded in its place.
set -euo pipefail
objdump=$1 executable=$2 readme=$3
shift 3
command -v file >/dev/null || { echo "FAIL: the file command is missing"; exit 1; }

failures=0
kind=$(file -b "$executable")
case $kind in
"PE32 executable (GUI) Intel 80386"*) ;;
*)
    echo "FAIL: $executable is not a 32-bit Windows GUI executable: $kind"
    failures=$((failures + 1))
    ;;
esac

# DLLs of Windows itself; anything else (Qt, the C++ runtime, libgcc,
# winpthread) would have to travel with the program.
system_dlls=(
    advapi32.dll authz.dll comdlg32.dll d3d11.dll d3d9.dll dwmapi.dll dxgi.dll gdi32.dll imm32.dll
    kernel32.dll msvcrt.dll netapi32.dll ole32.dll oleaut32.dll setupapi.dll shcore.dll shell32.dll
    shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll ws2_32.dll wtsapi32.dll
)
# The DLLs that Windows loads with the program, from its import table only.
dlls=$("$objdump" -p "$executable" |
    sed -n '/^The Import Tables/,/^The /s/^\tDLL Name: //p' | tr '[:upper:]' '[:lower:]')
[ -n "$dlls" ] || { echo "FAIL: $objdump found no imports in $executable"; exit 1; }
for dll in $dlls; do
    case $dll in
    api-ms-win-*) continue ;;
    esac
    if [[ " ${system_dlls[*]} " != *" $dll "* ]]; then
        echo "FAIL: $executable needs $dll, which Windows does not have"
        failures=$((failures + 1))
    fi
done

# Direct3D is loaded at its first use, which a raster program never makes:
# where it cannot start, Pikto still does.
for dll in d3d9.dll d3d11.dll dxgi.dll; do
    if [[ " $(echo $dlls) " == *" $dll "* ]]; then
        echo "FAIL: $executable loads $dll when it starts; it should load it when it is used"
        failures=$((failures + 1))
    fi
done

# DependentLoadFlags, at 0x36 in the 32-bit load configuration, is
# LOAD_LIBRARY_SEARCH_SYSTEM32.
read -r config_address config_size < <("$objdump" -p "$executable" |
    awk '/Load Configuration Directory/ { print $3, $4 }')
image_base=$("$objdump" -p "$executable" | awk '$1 == "ImageBase" { print $2 }')
if [ $((0x${config_size:-0})) -lt $((0x38)) ]; then
    echo "FAIL: $executable has no load configuration with DependentLoadFlags (size ${config_size:-none})"
    failures=$((failures + 1))
else
    flags_address=$((0x$image_base + 0x$config_address + 0x36))
    flags=$("$objdump" -s --start-address=$flags_address --stop-address=$((flags_address + 2)) "$executable" |
        awk '$1 ~ /^[0-9a-f]+$/ && NF >= 2 { print substr($2, 3, 2) substr($2, 1, 2) }')
    if [ "$flags" != 0800 ]; then
        echo "FAIL: $executable's DependentLoadFlags are 0x${flags:-?}, not 0x0800 (LOAD_LIBRARY_SEARCH_SYSTEM32)"
        failures=$((failures + 1))
    fi
fi

# The README promises a download that a slow connection fetches quickly; its
# sentence may be wrapped anywhere.
limit=$(tr -s '\n ' '  ' <"$readme" |
    sed -n 's/.*`Pikto.exe` is at most \([0-9,]*\) bytes.*/\1/p' | tr -d ,)
size=$(stat -c %s "$executable")
if [ -z "$limit" ]; then
    echo "FAIL: $readme names no size limit for Pikto.exe"
    failures=$((failures + 1))
elif [ "$size" -gt "$limit" ]; then
    echo "FAIL: $executable has $size bytes, over the README's limit of $limit"
    failures=$((failures + 1))
fi

prefix=$({ grep -a -o 'qt_prfxpath=[[:print:]]*' "$executable" || true; } | head -n 1 | cut -d = -f 2-)
if [ -n "$prefix" ]; then
    echo "FAIL: $executable has Qt's install folder $prefix compiled in"
    failures=$((failures + 1))
fi

for folder in "$@"; do
    if grep -a -q -F "$folder" "$executable"; then
        echo "FAIL: $executable names the build's folder $folder"
        failures=$((failures + 1))
    fi
done

[ "$failures" -eq 0 ] && echo "PASS: 32-bit Windows GUI executable of $size bytes that imports $(echo $dlls | wc -w) system DLLs"
exit "$failures"
