#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# scripts/qt-windows-seed.sh <folder>
#
# Packs the static Qt for Windows that scripts/qt-windows.sh builds (or finds
# in its cache) into <folder>/<name>.tar.xz, a seed that PIKTO_QT_SEED may
# offer to other builds, and prints its line for scripts/qt-windows.sha256.
# The archive holds the same bytes wherever the Qt was built: its entries are
# in name order, with no owner, one time and the permissions of the files'
# owner for everyone but writing, in tar's own format; the user's options for
# tar and xz in the environment are not taken.
# Other users' builds take it, so everyone may read it whatever the umask. A Qt
# that scripts/qt-windows.sh took from a seed rather than built is packed all
# the same, with a warning: its checksum is then the seed's own again, and
# checks no build.
set -euo pipefail
[ $# -eq 1 ] || { echo "Usage: scripts/qt-windows-seed.sh <folder>" >&2; exit 2; }
folder=$(cd "$1" && pwd)
cd "$(dirname "$0")/.."
prefix=$(bash scripts/qt-windows.sh)
name=$(basename "$prefix")
if [ -f "$prefix.seed" ]; then
    echo "qt-windows-seed.sh: warning: $name came from the seed $(cat "$prefix.seed"), not from a build," \
        "so its checksum below checks no build; to build it, run this again with PIKTO_CACHE naming" \
        "an empty folder and without PIKTO_QT_SEED" >&2
fi
unset TAR_OPTIONS XZ_OPT XZ_DEFAULTS
tar --format=gnu --sort=name --owner=0 --group=0 --numeric-owner --mtime=@0 --mode=go=rX,u+rw \
    -C "$(dirname "$prefix")" -cf - "$name" | xz -T1 -6 >"$folder/$name.tar.xz.new"
chmod 0644 "$folder/$name.tar.xz.new"
mv "$folder/$name.tar.xz.new" "$folder/$name.tar.xz"
(cd "$folder" && sha256sum "$name.tar.xz")
