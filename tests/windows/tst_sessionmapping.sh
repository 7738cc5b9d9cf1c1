#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Pikto developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# tst_sessionmapping.sh
#
# Where scripts/in-wine-chroot.sh gives a session a user namespace of its
# own, a helper running as root maps the session's IDs once that namespace
# exists. The session is held, by an unshare in front of the machine's, just
# before it makes it:
# - killed there, with its process number handed on to another process in a
#   user namespace of its own (through ns_last_pid, in a PID namespace of the
#   test's own), the helper neither writes that process's ID maps nor
#   signals it;
# - with the helper killed there, the session, let go, ends with status 1 and
#   says why, rather than wait for ever.
# Needs root, and a kernel that gives each user namespace a binfmt_misc of its
# own; elsewhere the test reports itself skipped.
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: sessions of in-wine-chroot.sh need root"
    exit 77
fi
if [ "${1-}" != in-pid-namespace ]; then
    exec unshare --pid --fork --kill-child --mount-proc bash "$0" in-pid-namespace
fi
source "$(dirname "$0")/../scripttest.sh"
session_script=$(realpath "$(dirname "$0")/../../scripts/in-wine-chroot.sh")
if ! unshare --user --map-root-user --mount mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null
then
    echo "SKIP: this kernel gives a user namespace no binfmt_misc of its own, so sessions map no IDs"
    exit 77
fi

# A chroot with nothing but the file that a session looks for first.
mkdir -p "$work/root/usr/bin"
install -m 755 /dev/null "$work/root/usr/bin/qemu-i386"
# The unshare that holds a session until a line comes through $work/release.
machine_unshare=$(command -v unshare)
mkfifo "$work/release"
mkdir "$work/bin"
cat >"$work/bin/unshare" <<EOF
#!/usr/bin/env bash
[ "\$1 \$2" != "--user bash" ] || read -r _ <"$work/release"
exec "$machine_unshare" "\$@"
EOF
chmod +x "$work/bin/unshare"

# start_held: starts a session, as $session, and waits until it is held,
# with its ID helper, a child of the session's process, as $helper.
held() {
    tr '\0' ' ' <"/proc/$session/cmdline" | grep -q -F "$work/bin/unshare --user bash" &&
        helper=$(pgrep -P "$session" -x bash)
}
start_held() {
    PATH=$work/bin:$PATH bash "$session_script" "$work/root" true 2>"$work/session.log" &
    session=$!
    until_within 30 held || { cat "$work/session.log"; echo "FAIL: the session was not held"; exit 1; }
}
ended() { [ ! -e "/proc/$1" ] || [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = Z ]; }

echo "A session killed before its user namespace exists, its number handed on"
start_held
kill -STOP "$helper"
at_exit "kill -KILL $helper 2>/dev/null"
kill -KILL "$session"
{ wait "$session"; } 2>/dev/null || true
echo $((session - 1)) >/proc/sys/kernel/ns_last_pid
"$machine_unshare" --user sleep infinity &
other=$!
at_exit "kill -KILL $other; { wait $other; } 2>/dev/null"
[ "$other" = "$session" ] || { echo "FAIL: the session's number $session went to $other, not to another process"; exit 1; }
in_own_namespace() { [ "$(readlink "/proc/$other/ns/user")" != "$(readlink /proc/self/ns/user)" ]; }
until_within 30 in_own_namespace || { echo "FAIL: process $other has no user namespace of its own"; exit 1; }
kill -CONT "$helper"
until_within 30 ended "$helper" || fail "the helper of the killed session did not end"
ended "$other" && fail "the helper of the killed session killed process $other, which had the session's number"
[ -z "$(cat "/proc/$other/uid_map" "/proc/$other/gid_map" 2>/dev/null)" ] ||
    fail "the helper of the killed session wrote the ID maps of process $other, which had the session's number"

echo "A session whose ID helper is killed before the session's user namespace exists"
start_held
kill -KILL "$helper"
echo >"$work/release"
if until_within 30 ended "$session"; then
    wait "$session" && status=0 || status=$?
    [ "$status" -eq 1 ] || fail "the session ended with status $status, not 1"
    grep -q 'not mapped' "$work/session.log" ||
        fail "the session did not say that its IDs were not mapped: $(cat "$work/session.log")"
else
    fail "the session waits for ever for IDs that nothing maps"
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS: the ID helper of a session that has ended touches no other process, and a session without it ends"
