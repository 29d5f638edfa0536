#!/usr/bin/env bash
# The desktop program's manual page: clean for mandoc's checker (its style notes aside), and
# describing every option that the program's --help names, which it prints without a display.
#   check-desktop-manual.sh MANDOC PAGE PAIRLORE
set -u
mandoc=$1
page=$2
program=$3
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

lint=$("$mandoc" -T lint -W warning "$page" 2>&1)
status=$?
[ $status -eq 0 ] && [ -z "$lint" ] || fail "mandoc -T lint finds faults (status $status):
$lint"

text=$("$mandoc" -T ascii "$page" | col -b)
help=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --help) ||
    fail "--help ends with status $?"
options=$(grep -o -- '--[a-z]\+' <<<"$help" | sort -u)
[ -n "$options" ] || fail "--help names no option"
described=$(sed -n '/^OPTIONS/,/^[A-Z]/p' <<<"$text")
synopsis=$(sed -n '/^SYNOPSIS/,/^[A-Z]/p' <<<"$text")
for option in $options; do
    grep -qE -- "(^|[^-a-z])$option([^-a-z]|\$)" <<<"$described" ||
        fail "OPTIONS does not describe $option"
    grep -qE -- "(^|[^-a-z])$option([^-a-z]|\$)" <<<"$synopsis" ||
        fail "SYNOPSIS does not name $option"
done

[ $failures -eq 0 ] || exit 1
echo "the manual page is clean and names every option"
