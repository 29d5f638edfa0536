#!/usr/bin/env bash
# The program's windows over the real accessibility bus, as a screen reader finds them, each
# reached by keyboard alone under openbox: window roles, both birthdate fields named by their
# labels and described by the form they expect, About read in the order it stands on the
# screen, and no unnamed part or line of dashes in any of them; the main window's menu item, as it
# takes the focus, by its name and with its check mark; the result's Ctrl+C notice as it shows;
# the result's Why This Score window, its save dialog, its Names dialog with both fields named
# by their labels, and its Best Partners window with its two years named by theirs; the Group
# Reading's open dialog, its window with its tabs, table, filter field and buttons named, and the
# progress window of a save that waits for the pairing.
#   accessibility-test.sh BIN_DIR
set -euo pipefail
bin=$(cd "${1:?usage: accessibility-test.sh BIN_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=desktop-session.sh
source "$here/desktop-session.sh"
start_desktop
# A home of its own, where the save dialog suggests saving.
export HOME="$desktop_dir/home"
mkdir -p "$HOME"

passed=0
# The window titled $1 is there, focused, and reads as it should: roles $2, then --field ...
check() {
    local window=$1 roles=$2
    shift 2
    wait_focused "$window"
    /usr/bin/python3 "$here/atspi-window.py" pairlore "$window" "$roles" "$@" ||
        fail "$window does not read as it should"
    echo "ok: $window"
    passed=$((passed + 1))
}

# The main window's menu opened by Shift+F10 and its item given the focus by Down: it must read
# as the menu item Birth Years up to 2099, checked or not as $1 says. The menu is closed again.
check_menu_item() {
    local ready="$desktop_dir/listening" listener
    rm -f "$ready"
    /usr/bin/python3 "$here/atspi-focus.py" pairlore "menu item" "Birth Years up to 2099" \
        "--$1" --ready "$ready" &
    listener=$!
    wait_until "[ -e '$ready' ]" 50 || fail "no listener on the accessibility bus"
    keys shift+F10
    sleep 0.3
    keys Down
    wait "$listener" || fail "the menu item does not read as $1"
    keys Escape
    wait_focused Pairlore
    echo "ok: the menu item, $1"
    passed=$((passed + 1))
}

form="month/day/year, as in 05/21/94"
start_program "$bin/pairlore"
check Pairlore frame,dialog
check_menu_item unchecked
keys shift+F10
sleep 0.3
keys 9  # the item by its letter; the choice goes to this desktop's own configuration folder
wait_focused Pairlore
check_menu_item checked

keys Return
check "Input Birthdates" dialog --field "Your Birthdate:" --field "His/Her Birthdate:" \
    --description "$form"

keys Return  # both fields empty
check "Input Error" alert
keys Return
wait_focused "Input Birthdates"

type_text 05/21/94
keys Tab
type_text 01/15/60
keys Return
wait_focused Compatibility
# The result dialog reads as its verdict.
/usr/bin/python3 "$here/atspi-window.py" pairlore "Compatible !" dialog ||
    fail "the result dialog does not read as it should"
echo "ok: Compatibility"
passed=$((passed + 1))
# Ctrl+C's notice, as it passes, is heard.
ready="$desktop_dir/listening"
rm -f "$ready"
/usr/bin/python3 "$here/atspi-notice.py" pairlore Copied --ready "$ready" &
listener=$!
wait_until "[ -e '$ready' ]" 50 || fail "no listener on the accessibility bus"
keys ctrl+c
wait "$listener" || fail "the notice of Ctrl+C is not heard"
echo "ok: the notice of Ctrl+C"
passed=$((passed + 1))

# The worked reading and the save dialog, opened from the result dialog.
keys shift+F10
sleep 0.3
keys w
check "Why This Score" dialog
keys Return
wait_focused Compatibility
keys ctrl+s
check "Save Picture" dialog,"file chooser"
keys Escape
wait_focused Compatibility
keys shift+F10
sleep 0.3
keys n
check Names dialog --field "Your name:" --field "Partner's name:"
keys Escape
wait_focused Compatibility
keys shift+F10
sleep 0.3
keys b
check "Best Partners" dialog --field "Born from:" --field "to:"
keys Escape
wait_focused Compatibility
keys Return

wait_focused Pairlore
keys Return  # the own date is kept now: the field is added by the dialog itself
check "Input Birthdates" dialog --field "Your Birthdate:" --field "His/Her Birthdate:" \
    --description "$form"
keys Escape

# The Group Reading, opened from the main window's menu.
open_group() {
    wait_focused Pairlore
    keys shift+F10
    sleep 0.3
    keys g
    check "Group Reading: Open a File of People" dialog,"file chooser"
    type_text "$1"
    keys Return
}
group="$desktop_dir/group.csv"
printf '%s\n' name,birthdate Ann,05/21/1994 Bob,1990-03-02 Cy,13/45/1990 Dee,07/04/1988 >"$group"
open_group "$group"
check "Group Reading of group.csv: 3 people" dialog --field "Find name" \
    --part "page tab:Best matches" --part "page tab:Pairs" --part "page tab:Lines not read (1)" \
    --part "page tab:Picture" --part "table:Best matches" --part "push button:Save as CSV..." \
    --part "push button:Close"
keys Escape
# Ten thousand people of many birthdates, whose pairing takes a few seconds: a save asked for
# meanwhile waits for it behind a progress window, which Esc cancels, and the window is closed
# while the pairing goes on.
many="$desktop_dir/many.csv"
awk 'BEGIN { for (i = 0; i < 10000; i++)
    printf "P%d,19%d-0%d-%d\n", i, 10 + i % 90, 1 + int(i / 90) % 9, 10 + int(i / 810) % 19 }' >"$many"
open_group "$many"
wait_focused "Group Reading of many.csv: 10000 people"
keys alt+s
wait_focused "Save Lists"
keys Return
check "Saving many best matches.csv" dialog --part "push button:Cancel" \
    --part "progress bar:Pairing everyone off..."
keys Escape
wait_focused "Group Reading of many.csv: 10000 people"
keys Escape

wait_focused Pairlore
keys alt+a
check About dialog --screen-order
keys Return
wait_focused Pairlore
echo "accessibility-test: $passed passed, 0 failed"
