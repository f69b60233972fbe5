#!/usr/bin/env bash
# The sample builder's command line: tqsamples_test.sh PATH-TO-TQSAMPLES
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for help in -h --help; do
    "$tool" $help > out.txt 2> err.txt || fail "$help: status $?"
    grep -q '^usage: tqsamples OUTDIR' out.txt || fail "$help: no usage"
    [ -e ./$help ] && fail "$help was taken for the output folder"
done
"$tool" --bogus > out.txt 2> err.txt && fail "an unknown option succeeds"
grep -q 'unknown option --bogus' err.txt || fail "an unknown option is not named"
grep -q '^usage:' err.txt || fail "an unknown option gives no usage"
[ -e ./--bogus ] && fail "--bogus was taken for the output folder"
"$tool" > /dev/null 2>&1 && fail "no arguments succeed"

# A folder beside the output named like the old machine folder is the user's and stays.
mkdir work.home && echo mine > work.home/notes.txt
"$tool" work 2> err.txt || { fail "building the samples: status $?"; cat err.txt; }
[ "$(ls work | wc -l)" -eq 4 ] || fail "four sample files: $(ls work)"
[ "$(cat work.home/notes.txt 2>/dev/null)" = mine ] || fail "work.home was touched"
[ $failures -eq 0 ] && echo "tqsamples: all passed"
exit $((failures > 0))
