# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the tests that run Windows programs under Wine, which call
#     wine_start [--chroot-wine] [--bind FOLDER]... -- "$@"
# first of all, before they start anything. Where this machine's kernel runs
# 32-bit programs, the machine's own Wine runs them. Where it runs none,
# wine_start runs the test again, from its start, in a session of
# scripts/in-wine-chroot.sh (which needs root), where the static qemu-i386 of
# the chroot that scripts/wine-chroot.sh makes runs 32-bit programs; with
# --chroot-wine, the chroot's Wine runs the Windows programs there, with each
# FOLDER at the same path inside the chroot as here. A missing Wine fails.
#
# The chroot's Wine 10 serves the programs that Pikto's build makes, but not
# its installer: makensis writes executables without relocations, which must
# lie at 0x400000, and qemu-i386 puts the chroot's position-independent Wine
# loader just there. Debian 12's Wine 8, this machine's own, has its loader
# elsewhere, so the installer test runs that Wine, through qemu-i386 too.
#
# Afterwards, "${wine[@]}" runs a Windows program and "${wineserver[@]}" is
# Wine's server, for the prefix in WINEPREFIX.
wine_scripts=$(realpath "$(dirname "${BASH_SOURCE[0]}")/../../scripts")
export WINEDEBUG=-all
# No offer to download Mono or Gecko, which Pikto does not use, and no Linux
# menu entries made from Start-menu shortcuts, outside the prefix.
export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'

wine_start() {
    local chroot_wine='' binds=()
    while [ "${1-}" != -- ]; do
        [ $# -gt 0 ] || { echo "wine_start: no -- before the test's arguments" >&2; exit 2; }
        case $1 in
        --chroot-wine) chroot_wine=yes; shift ;;
        --bind)
            [ $# -ge 2 ] || { echo "wine_start: --bind names no folder" >&2; exit 2; }
            binds+=(--bind "$2")
            shift 2
            ;;
        *) echo "wine_start: unknown option $1" >&2; exit 2 ;;
        esac
    done
    shift
    if [ -z "${PIKTO_WINE_ROOT-}" ]; then
        if [ ! -x /usr/lib/wine/wine ] || ! command -v wine >/dev/null; then
            echo "FAIL: 32-bit Wine is missing (packages wine and wine32:i386; scripts/install-deps.sh)"
            exit 1
        fi
        # Where binfmt_misc is the whole machine's, a session's qemu-i386 runs
        # every 32-bit program here while it lasts: the kernel is asked
        # between sessions, under the lock that they hold.
        local version root
        if version=$(flock /run/lock/pikto-wine-chroot.lock timeout 60 wine --version 2>&1); then
            echo "Wine: $version, on this machine"
        elif [[ $version == *"Exec format error"* ]]; then
            echo "Wine: this kernel runs no 32-bit programs, so qemu-i386 runs them"
            root=$(bash "$wine_scripts/wine-chroot.sh")
            PIKTO_WINE_ROOT=$root exec bash "$wine_scripts/in-wine-chroot.sh" "${binds[@]}" "$root" \
                bash "$0" "$@"
        else
            echo "FAIL: Wine does not start: $version"
            exit 1
        fi
    elif [ -n "$chroot_wine" ]; then
        echo "Wine $(dpkg-query --admindir="$PIKTO_WINE_ROOT/var/lib/dpkg" -W -f='${Version}' wine)," \
            "in $PIKTO_WINE_ROOT, through qemu-i386"
        wine=(chroot "$PIKTO_WINE_ROOT" /usr/lib/wine/wine64)
        wineserver=(chroot "$PIKTO_WINE_ROOT" /usr/lib/wine/wineserver)
        return
    else
        echo "Wine: $(wine --version), through qemu-i386"
    fi
    wine=(wine)
    wineserver=(wineserver)
    export WINEARCH=win32
}

# wine_prefix <folder>: makes a fresh Wine prefix there, in place of whatever
# was there, and sets WINEPREFIX to it. A crash is reported in the output, not
# in a dialog that nobody sees; X11 only, with no attempt at Wayland first.
wine_prefix() {
    export WINEPREFIX=$1
    echo "A fresh Wine prefix in $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    mkdir -p "$WINEPREFIX"
    timeout 600 env -u DISPLAY "${wine[@]}" wineboot --init
    "${wine[@]}" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null
    "${wine[@]}" reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d x11 /f >/dev/null
    wine_settle
}

# Wine keeps the registry in memory and writes it out when its server ends,
# once every program in the prefix has.
wine_settle() {
    timeout 300 "${wineserver[@]}" -w || { echo "FAIL: Wine's programs did not end within 5 minutes"; exit 1; }
}

# wine_crashes <log>: prints Wine's report of a crash ("wine: Unhandled page
# fault ... starting debugger..."), printed in place of the debugger's
# window, or qemu-i386's, which a process that faults under emulation may
# print instead ("qemu: uncaught target signal 11 ..."), and fails where the
# log holds none.
wine_crashes() {
    grep -E -m 3 'Unhandled |starting debugger|Wine debugger|qemu: uncaught target signal' "$1"
}
