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

# git_output(<variable> <argument>...): what git prints, run in the checkout.
# Where git fails, as in a checkout owned by another user, the archive of an
# earlier build is removed and the build fails with git's words.
function(git_output variable)
    execute_process(COMMAND ${GIT} --no-optional-locks -C ${CHECKOUT} ${ARGN}
        RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE error)
    if(failed)
        file(REMOVE ${ARCHIVE})
        message(FATAL_ERROR "git cannot read the checkout ${CHECKOUT}, so no source archive is written:\n"
            "${error}")
    endif()
    set(${variable} "${output}" PARENT_SCOPE)
endfunction()

# git status leaves some changes out, so the files of the tree are listed
# apart: new files that the user's own settings hide (status.showUntrackedFiles,
# .git/info/exclude, core.excludesFile), since only the commit's .gitignore
# says what a build may leave beside the source, and a new .gitignore is a new
# file too; and files marked assume-unchanged or skip-worktree, at whose
# changes git does not look.
git_output(changes status --porcelain --untracked-files=no)
set(ignored)
if(EXISTS ${CHECKOUT}/.gitignore)
    set(ignored --exclude-from=.gitignore)
endif()
git_output(new_files ls-files --others --directory ${ignored})
string(REGEX REPLACE "([^\n]+)" "?? \\1" new_files "${new_files}")
git_output(tagged_files ls-files -v)
string(REGEX MATCHALL "(^|\n)[a-zS] [^\n]+" marked_files "${tagged_files}")
list(TRANSFORM marked_files REPLACE "^\n?[a-zS] (.*)$" "marked assume-unchanged or skip-worktree: \\1\n")
string(CONCAT changes "${changes}" "${new_files}" ${marked_files})
get_filename_component(name ${ARCHIVE} NAME)
if(changes)
    file(REMOVE ${ARCHIVE})
    string(REGEX REPLACE "\n+$" "" changes "${changes}")
    string(REPLACE "\n" "\n  " changes "  ${changes}")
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
