#!/usr/bin/env bash
# Under openbox, on a screen of the size given and at the scale given: each of the program's
# windows, opened by keys, is of a fixed size, so that the window manager offers neither to
# resize nor to maximize it, also where it was sized down to fit the screen; its hints ask for
# no minimize or maximize; and all of it, frame included, lies on the screen.
#   window-frames-test.sh BIN_DIR [WxHxD SCALE]
set -euo pipefail
bin=$(cd "${1:?usage: window-frames-test.sh BIN_DIR [WxHxD SCALE]}" && pwd)
screen=${2:-1024x768x24}
scale=${3:-1}
# shellcheck source-path=SCRIPTDIR source=desktop-session.sh
source "$(dirname "$0")/desktop-session.sh"
start_desktop --screen "$screen"
export QT_SCALE_FACTOR=$scale
width=${screen%%x*}
height=${screen#*x}
height=${height%%x*}

# The window captioned $1, once it has the focus and has stood still: fixed in size, and framed
# inside the screen.
check_window() {
    local id actions extents left right top bottom x y w h
    wait_focused "$1"
    id=$(window_named "$1")
    sleep 0.5
    actions=$(xprop -id "$id" _NET_WM_ALLOWED_ACTIONS)
    case "$actions" in
    *_NET_WM_ACTION_CLOSE*) ;;
    *) fail "\"$1\" cannot be closed by the window manager: $actions" ;;
    esac
    for action in RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT; do
        case "$actions" in
        *"_NET_WM_ACTION_$action"[,]* | *"_NET_WM_ACTION_$action") fail "\"$1\" offers $action" ;;
        esac
    done
    # What the window asks of any window manager: of the Motif functions (all 1, minimize 8,
    # maximize 16) and decorations (all 1, minimize 32, maximize 64) none. Openbox keeps its
    # minimize button whatever these say, by a rule of its own.
    read -r _ functions decorations _ <<<"$(xprop -id "$id" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')"
    [ $((functions & (1 | 8 | 16))) -eq 0 ] && [ $((decorations & (1 | 32 | 64))) -eq 0 ] ||
        fail "\"$1\" asks for more than a caption, a system menu and a frame: $functions $decorations"
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    read -r left right top bottom <<<"$extents"
    eval "$(xwininfo -id "$id" | awk '/Absolute upper-left X/ {print "x=" $4}
        /Absolute upper-left Y/ {print "y=" $4} /Width:/ {print "w=" $2} /Height:/ {print "h=" $2}')"
    if [ $((x - left)) -lt 0 ] || [ $((y - top)) -lt 0 ] ||
        [ $((x + w + right)) -gt "$width" ] || [ $((y + h + bottom)) -gt "$height" ]; then
        fail "the frame of \"$1\" (${w}x$h at $x,$y, extents $extents) is not on the ${width}x$height screen"
    fi
    echo "ok: $1"
}

start_program "$bin/pairlore"
check_window Pairlore
keys alt+a
check_window About
keys Return
wait_focused Pairlore
keys Return
check_window "Input Birthdates"
type_text 13/01/94
keys Tab
type_text 01/15/60
keys Return
check_window "Input Error"
keys Return
wait_focused "Input Birthdates"
keys shift+Tab ctrl+a
type_text 05/21/94
keys Return
check_window Compatibility
keys alt+h
check_window Help
keys Return
wait_focused Compatibility
keys shift+F10
sleep 0.3
keys n
check_window Names
keys Escape
wait_focused Compatibility
keys shift+F10
sleep 0.3
keys b
check_window "Best Partners"
keys Escape
wait_focused Compatibility
keys Return
wait_focused Pairlore
keys alt+F4
program_ends_with 0
