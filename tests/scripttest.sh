# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Sourced by the shell tests: a throw-away folder $work, removed on exit, and
# fail, which reports a fault and counts it in $failures. A test that starts
# something that must end with it says so with at_exit.
work=$(mktemp -d)
exit_commands=()
# at_exit <command>: runs the command, a line of shell, when the test ends,
# before $work is removed; the last one given runs first.
at_exit() {
    exit_commands=("$1" "${exit_commands[@]}")
}
trap 'for command in "${exit_commands[@]}"; do eval "$command" || true; done; rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
