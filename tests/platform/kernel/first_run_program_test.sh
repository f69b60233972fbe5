#!/usr/bin/env bash
# The program's first run on fresh homes, without a display: first_run_program_test.sh PROGRAM
set -u
program=$1
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

run() { # TQ_HOME; leaves out.txt, err.txt and status
    env -u DISPLAY -u WAYLAND_DISPLAY TQ_HOME="$1" "$program" > "$work/out.txt" 2> "$work/err.txt"
    status=$?
}

# Missing parents are made, as mkdir -p does.
run "$work/no/such/parents/tqorvane"
[ $status -eq 0 ] || fail "missing parents: status $status"
[ -d "$work/no/such/parents/tqorvane/drive_c/TQORVANE/DATA" ] || fail "missing parents: no machine"
[ -f "$work/no/such/parents/tqorvane/drive_c/WINDOWS/TQORVANE.INI" ] || fail "missing parents: no settings"
grep -qF "$work/no/such/parents/tqorvane" "$work/out.txt" || fail "missing parents: not said where"

# Where the machine cannot be laid out: what failed, where and why; nothing listed; non-zero.
mkdir "$work/readonly" && chmod 0555 "$work/readonly"
readonly_parent="$work/readonly"
[ "$(id -u)" -eq 0 ] && readonly_parent=/sys # root writes anywhere but there
touch "$work/file"
for home in "$readonly_parent/tq-home/tqorvane" "$work/file/tqorvane"; do
    run "$home"
    [ $status -ne 0 ] || fail "$home: status 0"
    grep -q "^tqorvane: cannot create the machine folder ${home%/*}: " "$work/err.txt" ||
        { fail "$home: no message of what failed"; cat "$work/err.txt"; }
    if grep -Eq 'DOSAPP|Set up|Settings|drive C:' "$work/out.txt"; then
        fail "$home: lists what was not written"; cat "$work/out.txt"
    fi
done
[ $failures -eq 0 ] && echo "all passed"
exit $((failures > 0))
