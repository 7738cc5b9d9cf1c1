# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""loadconfigentry.py <program.exe>

Points the load configuration entry of a 32-bit Windows program's header at
its section .loadcfg, which holds the load configuration, with the size that
the configuration gives as its first field, and writes the header's checksum
again. The linker of Debian 12's MinGW-w64 (binutils 2.40) fills in no such
entry itself.
"""

import struct
import sys

LOAD_CONFIG_ENTRY = 10


def fail(message):
    sys.exit(f"loadconfigentry.py: {message}")


def checksum(image):
    """The checksum of a PE image whose checksum field is 0, as Windows'
    CheckSumMappedFile computes it."""
    total = sum(word for (word,) in struct.iter_unpack("<H", image + b"\0" * (len(image) % 2)))
    while total >> 16:
        total = (total & 0xFFFF) + (total >> 16)
    return total + len(image)


def main():
    if len(sys.argv) != 2:
        fail("usage: loadconfigentry.py <program.exe>")
    with open(sys.argv[1], "rb") as file:
        image = bytearray(file.read())
    header = struct.unpack_from("<I", image, 0x3C)[0]
    if image[header : header + 4] != b"PE\0\0":
        fail(f"{sys.argv[1]} is no Windows program")
    sections, optional_size = struct.unpack_from("<H12xH", image, header + 6)
    optional = header + 24
    if struct.unpack_from("<H", image, optional)[0] != 0x10B:
        fail(f"{sys.argv[1]} is not a 32-bit program")
    table = optional + optional_size
    for index in range(sections):
        name, address, raw_offset = struct.unpack_from("<8s4xI4xI", image, table + 40 * index)
        if name == b".loadcfg":
            size = struct.unpack_from("<I", image, raw_offset)[0]
            struct.pack_into("<II", image, optional + 96 + 8 * LOAD_CONFIG_ENTRY, address, size)
            struct.pack_into("<I", image, optional + 64, 0)
            struct.pack_into("<I", image, optional + 64, checksum(image))
            with open(sys.argv[1], "wb") as file:
                file.write(image)
            return
    fail(f"{sys.argv[1]} has no section .loadcfg")


if __name__ == "__main__":
    main()
