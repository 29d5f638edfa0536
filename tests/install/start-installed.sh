#!/usr/bin/env bash
# Installs under an unusual prefix, hides the source and build trees, starts the installed
# desktop program on a virtual X display and waits for its main window.
# start-installed.sh BUILD SOURCE
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$here/common.sh"
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)

make_scratch
prefix=/opt/pairlore-elsewhere
install_into "$build" "$scratch/root" "$prefix"

# Inside the display: start the program, wait for a window captioned "Pairlore", and make
# sure the program is still running then, rather than showing an error and quitting.
cat >"$scratch/on-display.sh" <<'INNER'
"$1" >"$2/program.log" 2>&1 &
program=$!
# xdotool matches names without regard to case, so the caption is compared once more.
timeout 30 xdotool search --sync --onlyvisible --name '^Pairlore$' >"$2/windows" 2>&1
found=1
for window in $(cat "$2/windows"); do
    [ "$(xdotool getwindowname "$window")" = Pairlore ] && found=0
done
sleep 0.5
kill -0 $program 2>/dev/null
running=$?
kill $program 2>/dev/null
wait $program 2>/dev/null
[ $found -eq 0 ] || { echo "no window captioned Pairlore appeared"; exit 1; }
[ $running -eq 0 ] || { echo "the program ended on its own"; exit 1; }
exit 0
INNER

hidden_run "$source" "$build" -- env -u QT_QPA_PLATFORM \
    xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' \
    sh "$scratch/on-display.sh" "$scratch/root$prefix/bin/pairlore" "$scratch"
status=$?
[ $status -eq 99 ] && { echo "FAIL: the trees could not be hidden" >&2; exit 1; }
[ -s "$scratch/program.log" ] && { echo "program output:"; cat "$scratch/program.log"; }
[ $status -eq 0 ] || fail "the installed pairlore did not show its main window"
finish
