#!/usr/bin/env bash
# By keyboard alone, under openbox: the main window's menu (Shift+F10, then 9) turns on the birth
# years up to 2099; a reading of 05/21/2001 then copies what pairlore-cli --years=1901-2099 reads
# and paints for it; the choice is the one file the program leaves in its home folder, and the
# program started again with the same home has it still. With XDG_CONFIG_HOME set, the choice
# goes there and is read from there.
#   years-test.sh BIN_DIR
set -euo pipefail
bin=$(cd "${1:?usage: years-test.sh BIN_DIR}" && pwd)
# shellcheck source-path=SCRIPTDIR source=desktop-session.sh
source "$(dirname "$0")/desktop-session.sh"
start_desktop

export HOME="$desktop_dir/home"
mkdir -p "$HOME"
unset XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME
settings=$HOME/.config/pairlore/settings
wide=--years=1901-2099
own=05/21/2001
partner=01/15/60

# The main window's menu, then its item by its letter.
toggle_years() {
    keys shift+F10
    sleep 0.3
    keys 9
}

# Compatibility, both dates typed, Enter: the window titled $3 comes up.
read_dates() {
    keys Return  # Compatibility has the focus
    wait_focused "Input Birthdates"
    type_text "$1"
    keys Tab
    type_text "$2"
    keys Return
    wait_focused "$3"
}

# In the result window: Ctrl+C copies the picture and the text of pairlore-cli --years.
check_wide_copy() {
    local name=$1
    xclip -selection clipboard -i /dev/null
    keys ctrl+c
    copied
    read_clipboard image/png "$desktop_dir/$name-copied.png"
    "$bin/pairlore-cli" "$wide" --png "$desktop_dir/$name-cli.png" "$own" "$partner" >/dev/null ||
        fail "pairlore-cli $wide does not read $own"
    same_pixels "$desktop_dir/$name-copied.png" "$desktop_dir/$name-cli.png"
    read_clipboard UTF8_STRING "$desktop_dir/$name-copied.txt"
    expected_text "$bin/pairlore-cli" "$own" "$partner" "$wide" >"$desktop_dir/$name-expected.txt"
    diff -u "$desktop_dir/$name-expected.txt" "$desktop_dir/$name-copied.txt" ||
        fail "the copied text is not the reading of pairlore-cli $wide"
}

close_program() {
    keys alt+F4
    program_ends_with 0
}

start_program "$bin/pairlore"
wait_focused Pairlore
toggle_years
wait_until "[ -s '$settings' ]" 50 || fail "the choice was not written to $settings"
[ "$(cat "$settings")" = years=1901-2099 ] || fail "$settings holds: $(cat "$settings")"
wait_focused Pairlore
echo "ok: Shift+F10, 9 turns the wider range on and writes it to ~/.config/pairlore/settings"

read_dates "$own" "$partner" Compatibility
check_wide_copy first
echo "ok: $own with $partner copies the picture and the text of pairlore-cli $wide"
keys Return
wait_focused Pairlore
close_program
left=$(left_in_home settings)
[ -z "$left" ] || fail "the program left files behind: $left"
written=$(stat -c '%i %Y' "$settings")
echo "ok: nothing written but the settings file"

# Started again with the same home: the date is taken at once.
start_program "$bin/pairlore"
wait_focused Pairlore
read_dates "$own" "$partner" Compatibility
check_wide_copy again
keys Return
wait_focused Pairlore
close_program
[ "$(stat -c '%i %Y' "$settings")" = "$written" ] || fail "the settings file was written again"
echo "ok: started again, the range is still on and the file was only read"

# Another configuration folder: there the range starts as it was, and the choice goes there.
export XDG_CONFIG_HOME="$desktop_dir/config"
start_program "$bin/pairlore"
wait_focused Pairlore
read_dates "$own" "$partner" "Input Error"
keys Return  # the message's OK
wait_focused "Input Birthdates"
keys Escape
wait_focused Pairlore
toggle_years
wait_until "[ -s '$XDG_CONFIG_HOME/pairlore/settings' ]" 50 ||
    fail "the choice was not written to \$XDG_CONFIG_HOME"
wait_focused Pairlore
read_dates "$own" "$partner" Compatibility
keys Return
wait_focused Pairlore
close_program
[ "$(stat -c '%i %Y' "$settings")" = "$written" ] || fail "the home's settings file was written"
echo "ok: with XDG_CONFIG_HOME the choice is read from and written to it"
echo "years-test: 5 passed, 0 failed"
