# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the shell tests: a throw-away folder $work, removed on exit;
# fail, which reports a fault and counts it in $failures; at_exit, for what a
# test starts that must end with it; dies_with_test, for what must end with it
# however it ends; and until_within, to wait for something.
# No test signs with the key of whoever runs it: what a test builds is
# unsigned unless the test gives a signing program of its own.
unset PIKTO_SIGN_COMMAND
work=$(mktemp -d)
exit_commands=()
# at_exit <command>: runs the command, a line of shell, when the test ends,
# before $work is removed; the last one given runs first.
at_exit() {
    exit_commands=("$1" "${exit_commands[@]}")
}
trap 'for command in "${exit_commands[@]}"; do eval "$command" || true; done; rm -rf "$work"' EXIT
# "${dies_with_test[@]}" <command>...: runs the command so that the kernel
# kills it when the test's shell ends, also when a signal ends it and runs no
# trap. Only for a command that the test's shell starts itself, in the
# background or in a pipeline: the kernel watches the command's parent. A
# command whose parent ended before the kernel was asked does not start.
dies_with_test=(setpriv --pdeathsig KILL -- bash -c '[ "$PPID" = "$1" ] && shift && exec "$@"'
    dies_with_test "$$")
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
# until_within <seconds> <command>...: runs the command until it succeeds,
# for at most that long.
until_within() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}
