# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""reproduciblezip.py --time <RFC 2822 date> <out.zip> <file>...

Writes the files into one zip, each under its own name, deflated. The same
files give the same bytes whatever their times, permissions and owners and
the order in which they are named: every entry carries the given time, the
entries come in the order of their names, and the zip holds nothing of the
system that wrote it.
"""

import argparse
import datetime
import email.utils
import os
import sys
import zipfile


def main():
    parser = argparse.ArgumentParser(description="Writes a zip that every build writes alike.")
    parser.add_argument("--time", required=True, help="the time of every entry, as in an e-mail header")
    parser.add_argument("zip")
    parser.add_argument("files", nargs="+")
    args = parser.parse_args()

    when = email.utils.parsedate_to_datetime(args.time)
    if when.tzinfo is not None:
        when = when.astimezone(datetime.timezone.utc)
    date_time = when.timetuple()[:6]

    names = {}
    for path in args.files:
        name = os.path.basename(path)
        if name in names:
            sys.exit(f"reproduciblezip.py: two files named {name}: {names[name]} and {path}")
        names[name] = path

    partial = args.zip + ".part"
    with zipfile.ZipFile(partial, "w") as archive:
        for name in sorted(names):
            entry = zipfile.ZipInfo(name, date_time)
            entry.compress_type = zipfile.ZIP_DEFLATED
            # An ordinary file that anyone may read, as an MS-DOS zip tool
            # would record it: no owner, no Unix permissions.
            entry.create_system = 0
            entry.external_attr = 0x20
            with open(names[name], "rb") as file:
                archive.writestr(entry, file.read(), compresslevel=9)
    os.replace(partial, args.zip)


if __name__ == "__main__":
    main()
