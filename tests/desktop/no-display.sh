#!/usr/bin/env bash
# Without any display to open, the desktop program says so in one line and ends with 1, also
# when the toolkit's warnings are made fatal or the platform it is given has no screen; its
# --help and --version answer on standard output all the same, with status 0.
#   no-display.sh PROGRAM
set -uo pipefail
program=${1:?usage: no-display.sh PROGRAM}
out=$(mktemp "${TMPDIR:-/tmp}/pairlore-nodisplay.XXXXXX")
err=$(mktemp "${TMPDIR:-/tmp}/pairlore-nodisplay.XXXXXX")
trap 'rm -f "$out" "$err"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

# Runs the program with no display of any kind; sets status.
run() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" "$@" >"$out" 2>"$err"
    status=$?
}

name=$(basename "$program")
cannot="$name: cannot open the display (DISPLAY is not set)"
for args in "" "plain words" "-- --help" "--helpful" "-h"; do
    # shellcheck disable=SC2086 # the words are meant to be split
    run $args
    [ "$status" -eq 1 ] || fail "'$args': status $status, not 1"
    [ "$(cat "$err")" = "$cannot" ] || fail "'$args': it said: $(cat "$err")"
    [ -s "$out" ] && fail "'$args': standard output: $(cat "$out")"
done

# Warnings made fatal (QT_FATAL_WARNINGS): the line tells the warning that ended the opening.
# The frame buffer platform where there is no frame buffer: the line says it has no screen.
one_line_case() {
    local setting=$1 expected=$2
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$setting" "$program" >"$out" 2>"$err"
    status=$?
    [ "$status" -eq 1 ] || fail "$setting: status $status, not 1: $(cat "$err")"
    [ "$(wc -l <"$err")" -eq 1 ] || fail "$setting: not one line: $(cat "$err")"
    # shellcheck disable=SC2053 # the expected line is a pattern
    [[ "$(cat "$err")" == $expected ]] || fail "$setting: it said: $(cat "$err")"
    [ -s "$out" ] && fail "$setting: standard output: $(cat "$out")"
}
one_line_case QT_FATAL_WARNINGS=1 "$cannot: ?*"
[ -e /dev/fb0 ] ||
    one_line_case QT_QPA_PLATFORM=linuxfb \
        "$name: cannot open the display for the platform \"linuxfb\": it has no screen"

version_line="$name $(sed -n 's/^project(pairlore VERSION \([0-9]*\.[0-9]*\).*/\1/p' \
    "$(dirname "$0")/../../CMakeLists.txt")"
for args in "--help" "--version" "extra --version --help" "--help --version"; do
    # shellcheck disable=SC2086
    run $args
    [ "$status" -eq 0 ] || fail "'$args': status $status, not 0: $(cat "$err")"
    [ -s "$err" ] && fail "'$args': standard error: $(cat "$err")"
    first=$(head -1 "$out")
    case "$args" in
    --help*) [[ $first == "Usage: $name "* ]] || fail "'$args': not the usage: $first" ;;
    *) [ "$first" = "$version_line" ] || fail "'$args': not '$version_line': $first" ;;
    esac
done
run --help
grep -q -- "--version" "$out" || fail "--help does not name --version"

# Standard output that cannot be written is an error, not a silent success.
if [ -w /dev/full ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --version >/dev/full 2>/dev/null
    status=$?
    [ "$status" -eq 1 ] || fail "--version into a full device: status $status, not 1"
fi

[ $failures -eq 0 ] || exit 1
echo "ok"
