#!/usr/bin/env bash
# The desktop program on a private X server with a window manager, driven by another X client
# as a user or a hostile program would: windows destroyed from outside (as xkill and
# `xdotool windowclose` do), the toolkit's own options on the command line.
#   x-session.sh PROGRAM CASE
set -uo pipefail
program=${1:?usage: x-session.sh PROGRAM CASE}
case_name=${2:?usage: x-session.sh PROGRAM CASE}

scratch=$(mktemp -d "${TMPDIR:-/tmp}/pairlore-x.XXXXXX")
xvfb_pid=
wm_pid=
app_pid=
cleanup() {
    for pid in $app_pid $wm_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($case_name): $*" >&2
    if [ -n "${DISPLAY:-}" ]; then
        echo "active window: $(xdotool getactivewindow 2>&1), input focus: $(xdotool getwindowfocus 2>&1)" >&2
        for id in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
            echo "window $id: $(xdotool getwindowname "$id" 2>/dev/null)" >&2
        done
    fi
    [ -s "$scratch/program.log" ] && { echo "program output:" >&2; cat "$scratch/program.log" >&2; }
    exit 1
}

# A display of its own: the server picks a free number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
[ -s "$scratch/display" ] || fail "the X server did not start"
export DISPLAY=":$(head -n 1 "$scratch/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
openbox >"$scratch/openbox.log" 2>&1 &
wm_pid=$!
wm_ready=
for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && { wm_ready=1; break; }
    sleep 0.05
done
[ -n "$wm_ready" ] || fail "the window manager did not start"

start() {
    "$program" "$@" >"$scratch/program.log" 2>&1 &
    app_pid=$!
}

# The program's visible window captioned exactly $1 (names are matched without regard to
# case, so each is compared once more); empty when there is none.
window_now() {
    local id
    for id in $(xdotool search --all --onlyvisible --pid "$app_pid" --name "^$1\$" 2>/dev/null); do
        [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ] && { echo "$id"; return; }
    done
}

# A loaded machine may take its time: up to half a minute.
window_named() {
    local id
    for _ in $(seq 300); do
        id=$(window_now "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

# Like window_named, for a second at most.
window_soon() {
    local id
    for _ in $(seq 10); do
        id=$(window_now "$1")
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}

window_gone() {
    for _ in $(seq 300); do
        [ -z "$(window_now "$1")" ] && return 0
        sleep 0.1
    done
    return 1
}

# Keys go to whichever window has the input focus, as the user's do.
keys() {
    sleep 0.3
    xdotool key --delay 60 "$@"
}

# Waits for the program to end on its own and checks its status.
ends_with() {
    local status
    for _ in $(seq 300); do
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$app_pid" 2>/dev/null && fail "the program did not end"
    wait "$app_pid"
    status=$?
    app_pid=
    [ "$status" -eq "$1" ] || fail "the program ended with status $status, not $1"
}

main_window_up() {
    main=$(window_named Pairlore) || fail "no main window"
    xdotool windowactivate --sync "$main" >/dev/null 2>&1
}

# The main window takes the input again: Enter on Compatibility opens the entry dialog, Esc
# ends it. The program hears of the loss a little after the X server, so Enter is pressed
# again, for some seconds, until the dialog comes.
main_takes_input() {
    for _ in $(seq 10); do
        keys Return
        window_soon "Input Birthdates" >/dev/null && break
    done
    [ -n "$(window_now "Input Birthdates")" ] || fail "the main window takes no input: $1"
    keys Escape
    window_gone "Input Birthdates" || fail "Esc did not end the entry dialog"
}

close_main() {
    keys alt+F4
    ends_with 0
}

case "$case_name" in
entry-dialog-destroyed)
    start
    main_window_up
    keys Return
    entry=$(window_named "Input Birthdates") || fail "no entry dialog"
    xdotool windowclose "$entry"
    window_gone "Input Birthdates" || fail "the entry dialog stayed"
    main_takes_input "after its entry dialog was destroyed"
    close_main
    ;;
about-dialog-destroyed)
    start
    main_window_up
    keys alt+a
    about=$(window_named About) || fail "no About dialog"
    xdotool windowclose "$about"
    window_gone About || fail "the About dialog stayed"
    main_takes_input "after its About dialog was destroyed"
    close_main
    ;;
error-box-destroyed)
    start
    main_window_up
    keys Return
    window_named "Input Birthdates" >/dev/null || fail "no entry dialog"
    keys Return
    box=$(window_named "Input Error") || fail "no Input Error box for two empty fields"
    xdotool windowclose "$box"
    window_gone "Input Error" || fail "the message box stayed"
    # The entry dialog takes the input again: Enter brings the box anew (pressed again until
    # the program has heard of the loss), its OK ends it, and then a whole reading.
    for _ in $(seq 10); do
        keys Return
        window_soon "Input Error" >/dev/null && break
    done
    [ -n "$(window_now "Input Error")" ] || fail "the entry dialog takes no input after its box"
    keys Return
    window_gone "Input Error" || fail "OK did not end the message box"
    xdotool type --delay 40 "05/21/94"
    keys Tab
    xdotool type --delay 40 "01/15/60"
    keys Return
    window_named Compatibility >/dev/null || fail "the entry dialog takes no input after its box"
    keys Return
    window_gone Compatibility || fail "the result dialog stayed"
    close_main
    ;;
main-window-destroyed)
    start
    main_window_up
    xdotool windowclose "$main"
    ends_with 0
    ;;
main-window-destroyed-beneath-a-dialog)
    start
    main_window_up
    keys Return
    window_named "Input Birthdates" >/dev/null || fail "no entry dialog"
    xdotool windowclose "$main"
    ends_with 0
    ;;
toolkit-options)
    # Options the toolkit would take for its own choose no display nor platform here.
    start -display :999 -platform bogus
    main_window_up
    close_main
    ;;
*)
    echo "x-session.sh: no case $case_name" >&2
    exit 2
    ;;
esac
echo "ok: $case_name"
