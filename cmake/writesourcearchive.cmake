# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DGIT=<git> -DCHECKOUT=<folder> -DFOLDER=<name> -DNOTE=<file> -DARCHIVE=<file.tar.xz>
#       -P writesourcearchive.cmake
#
# Writes the source archive of the checkout: the files of the commit checked
# out and the note, all in the folder FOLDER. git archive gives every file the
# commit's time and no owner, in name order, and xz compresses on one thread,
# so that every build of one commit writes the same bytes; an archive that
# is already the same is not written again. Where the checkout has changes
# that are not committed, new files among them, it writes no archive and
# removes the one an earlier build wrote: the downloads beside it would not be
# built from the source in it.
execute_process(COMMAND ${GIT} --no-optional-locks -C ${CHECKOUT} status --porcelain
    OUTPUT_VARIABLE changes COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(name ${ARCHIVE} NAME)
if(changes)
    file(REMOVE ${ARCHIVE})
    message(WARNING "${name} is not written: the checkout has changes that are not committed, "
        "so no archive would hold the source of these downloads. Commit them, or publish "
        "nothing built from this tree.\n${changes}")
    return()
endif()
# The user's settings would reach the bytes otherwise: git's line-end
# conversion (core.autocrlf, core.eol and attributes outside the commit), the
# entries' permissions (tar.umask, which may name the process's umask) and
# xz's options from the environment.
unset(ENV{XZ_OPT})
unset(ENV{XZ_DEFAULTS})
set(ENV{GIT_ATTR_NOSYSTEM} 1)
execute_process(
    COMMAND ${GIT} -C ${CHECKOUT} -c core.autocrlf=false -c core.eol=lf -c core.attributesFile=/dev/null
        -c tar.umask=0002 -c "tar.tar.xz.command=xz -T1 -c" archive --format=tar.xz
        --prefix=${FOLDER}/ --add-file=${NOTE} -o ${ARCHIVE}.new HEAD
    COMMAND_ERROR_IS_FATAL ANY)
file(COPY_FILE ${ARCHIVE}.new ${ARCHIVE} ONLY_IF_DIFFERENT)
file(REMOVE ${ARCHIVE}.new)
