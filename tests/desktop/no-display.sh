#!/usr/bin/env bash
# Without any display to open, the desktop program says so in one line and ends with 1.
#   no-display.sh PROGRAM
set -uo pipefail
program=${1:?usage: no-display.sh PROGRAM}
err=$(mktemp "${TMPDIR:-/tmp}/pairlore-nodisplay.XXXXXX")
trap 'rm -f "$err"' EXIT

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" >/dev/null 2>"$err"
status=$?
expected="$(basename "$program"): cannot open the display (DISPLAY is not set)"
[ "$status" -eq 1 ] || { echo "FAIL: status $status, not 1"; cat "$err"; exit 1; }
[ "$(cat "$err")" = "$expected" ] || { echo "FAIL: it said:"; cat "$err"; exit 1; }
[ "$(wc -l <"$err")" -eq 1 ] || { echo "FAIL: not one line"; exit 1; }
echo "ok"
