#!/usr/bin/env bash
# Runs a GUI test program on a real X server under the openbox window manager, so that the
# keyboard-driven tests also meet window placement, activation and focus as a desktop does them;
# on a screen of the size given, and with the windows scaled by the factor given.
#   gui-tests-under-openbox.sh [--screen WxHxD] [--scale FACTOR] TEST_PROGRAM [GTEST_ARGS...]
set -euo pipefail
screen=()
scale=
while [ $# -gt 0 ]; do
    case "$1" in
    --screen) screen=(--screen "$2") && shift 2 ;;
    --scale) scale=$2 && shift 2 ;;
    *) break ;;
    esac
done
program=${1:?usage: gui-tests-under-openbox.sh [--screen WxHxD] [--scale FACTOR] TEST_PROGRAM [GTEST_ARGS...]}
shift
source "$(dirname "$0")/desktop-session.sh"
start_desktop "${screen[@]}"
[ -z "$scale" ] || export QT_SCALE_FACTOR=$scale
QT_QPA_PLATFORM=xcb "$program" "$@"
