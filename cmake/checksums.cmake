# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DOUTPUT=<SHA256SUMS> -DFILES=<file>;... -P checksums.cmake
#
# Writes the SHA-256 checksums of the files, one line each in the form that
# sha256sum -c reads: the checksum, two spaces and the file's name. A file
# that is missing is left out; the source archive is, where the checkout has
# changes that are not committed.
set(lines)
foreach(file IN LISTS FILES)
    if(EXISTS ${file})
        file(SHA256 ${file} checksum)
        get_filename_component(name ${file} NAME)
        string(APPEND lines "${checksum}  ${name}\n")
    endif()
endforeach()
file(WRITE ${OUTPUT} "${lines}")
