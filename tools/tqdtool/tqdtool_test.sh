#!/usr/bin/env bash
# The tool's commands end to end, in a TQ_HOME of their own: tqdtool_test.sh PATH-TO-TQDTOOL
set -u
tool=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TQ_HOME="$work/home"
cd "$work"
failures=0
check() { # what, then the command; the command's status must be 0
    local what=$1; shift
    if ! "$@"; then echo "FAIL: $what"; failures=$((failures + 1)); fi
}
fails() { # what, then the tool's arguments; must exit 1 with one line on standard error
    local what=$1; shift
    "$tool" "$@" > out.txt 2> err.txt
    local status=$?
    if [ $status -ne 1 ] || [ "$(wc -l < err.txt)" -ne 1 ] || [ -s out.txt ]; then
        echo "FAIL: $what (status $status)"; cat err.txt; failures=$((failures + 1))
    fi
}

check "new" "$tool" new a.tqd
check "new makes the bare header" test "$(stat -c %s a.tqd)" -eq 1826
check "revision E" test "$(head -c 86 a.tqd | tail -c 2)" = "E0"
check "an empty list" test -z "$("$tool" list a.tqd)"

printf 'Joe User\0' > user.bin
printf '[boot]\r\nshell=progman.exe\r\n[boot]\r\nshell=progman.exe\r\n' > win.ini
check "store 1" "$tool" store a.tqd 1 user.bin
check "store 54" "$tool" store a.tqd 54 win.ini
"$tool" list a.tqd > list.txt
check "two lines" test "$(wc -l < list.txt)" -eq 2
pattern='^[0-9]+ [0-9]+ [0-9]+ [0-9]+ [0-9]+ [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{2}$'
check "list lines are SLOT ID OFFSET EXPANDED STORED DATE TIME" grep -Eqc "$pattern" list.txt
check "slot 0 holds section 1 at 1826, 9 bytes" grep -q '^0 1 1826 9 ' list.txt
check "slot 1 holds section 54" grep -q '^1 54 ' list.txt
"$tool" info a.tqd > info.txt
check "info: version" grep -qx 'version 1.2' info.txt
check "info: collected" grep -Eq '^collected [0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{2}$' info.txt

check "extract" "$tool" extract a.tqd 54 back.ini
check "extract gives the stored bytes" cmp -s back.ini win.ini
# The same file through its DOS path on Z:, the host's root.
dos="Z:$(pwd | tr / '\\')\\a.tqd"
check "a DOS path" "$tool" extract "$dos" 1 back.bin
check "the DOS path names the same file" cmp -s back.bin user.bin

printf 'abc' > abc.txt
check "compress" "$tool" compress abc.txt abc.z
check "the codec's bytes" test "$(od -An -tx1 abc.z | tr -d ' \n')" = "b0d8ac6000"
check "expand" "$tool" expand abc.z abc.out
check "expand restores" cmp -s abc.out abc.txt

fails "a missing file" list missing.tqd
fails "a missing section" extract a.tqd 7 x.out
fails "a bad id" store a.tqd 0 win.ini
head -c 65536 /dev/zero > big.bin
fails "a source of 65536 bytes" store a.tqd 2 big.bin
fails "too few arguments" store a.tqd 2
fails "an unknown command" frobnicate
check "info without section 1 fails" test "$("$tool" new b.tqd; "$tool" info b.tqd 2> /dev/null; echo $?)" = 1

# Misuse: each row is the message standard error must hold, then the arguments; status 1.
refuses() {
    local message=$1; shift
    "$tool" "$@" > out.txt 2> err.txt
    local status=$?
    if [ $status -ne 1 ] || [ "$(wc -l < err.txt)" -ne 1 ] || [ -s out.txt ] ||
        ! grep -qF -- "$message" err.txt; then
        echo "FAIL: tqdtool $* (status $status, wanted \"$message\")"; cat err.txt out.txt
        failures=$((failures + 1))
    fi
}
desk="$TQ_HOME/drive_c/TQORVANE/DATA/DESK486.TQD"
mkdir -p folder.tqd
for command in list info dump report "render 1" "png 1"; do
    out=; case $command in render*) out=o.wmf ;; png*) out=o.png ;; esac
    # shellcheck disable=SC2086
    refuses "none.tqd: No such file or directory" $command none.tqd $out
    # shellcheck disable=SC2086
    refuses "folder.tqd: Is a directory" $command folder.tqd $out
done
refuses "no/x.bin: No such file or directory" store a.tqd 3 no/x.bin
if [ "$(id -u)" -ne 0 ]; then # root reads any file
    cp a.tqd locked.tqd && chmod 000 locked.tqd
    refuses "locked.tqd: Permission denied" list locked.tqd
    chmod 600 locked.tqd
fi
refuses "0: a page kind is a number from 1 to 25" render 0 "$desk" o.wmf
refuses "26: a page kind is a number from 1 to 25" png 26 "$desk" o.png
refuses "255: a page kind is a number from 1 to 25" render 255 "$desk" o.wmf
refuses "9: no device index for page kind 12 of this file (0 to " render 12 "$desk" o.wmf 9
refuses "0: no device index for page kind 1 of this file (it has no devices)" png 1 "$desk" o.png 0
refuses "missing/o.wmf: the folder $work/missing: No such file or directory" render 1 "$desk" missing/o.wmf
refuses "missing/o.png: the folder $work/missing: No such file or directory" png 1 "$desk" missing/o.png
refuses "missing/o.bin: the folder $work/missing: No such file or directory" extract a.tqd 1 missing/o.bin
refuses "folder.tqd: Is a directory" png 1 "$desk" folder.tqd
check "no picture of a refused page" test ! -e o.png -a ! -e o.wmf
check "a device page" "$tool" render 12 "$desk" d.wmf 0 > /dev/null
# A disk that takes only the first 1 KB of the page (a file size limit, its signal ignored): a
# failure, and no part of a page left. The message goes through a pipe, which the limit does not
# stop.
message=$( (trap '' XFSZ; ulimit -f 1; exec "$tool" render 14 "$desk" full.wmf 2>&1 > /dev/null) )
check "a page the disk cannot take fails" test $? -eq 1
check "and says so" test "$message" = "tqdtool: full.wmf: the metafile could not be created"
check "and leaves no page" test ! -e full.wmf
check "a picture" "$tool" png 15 "$desk" p.png > size.txt
# The picture is as large as its ink: the IRQ page's last column runs past its 8-pixel extent.
check "the picture's size is printed" test "$(cut -d' ' -f2 size.txt)" -eq 304
check "wider than the extent" test "$(cut -d' ' -f1 size.txt)" -gt 464
check "the picture has the printed size" test "$(od -An -j16 -N8 -tx1 p.png | tr -d ' \n')" = \
    "$(printf '%08x%08x' $(cat size.txt))"

# A host path on a machine that was never laid out, its parent folder missing too.
check "a host path on a fresh machine" env TQ_HOME="$work/fresh/parent/home" "$tool" list a.tqd > /dev/null
check "the fresh machine was laid out" test -d "$work/fresh/parent/home/drive_c/TQORVANE"

[ $failures -eq 0 ] && echo "tqdtool: all commands behave" || echo "tqdtool: $failures failures"
exit $((failures > 0))
