#!/usr/bin/env bash
# Runs a GUI test program on a real X server under the openbox window manager, so that the
# keyboard-driven tests also meet window placement, activation and focus as a desktop does them.
#   gui-tests-under-openbox.sh TEST_PROGRAM [GTEST_ARGS...]
set -euo pipefail
program=${1:?usage: gui-tests-under-openbox.sh TEST_PROGRAM [GTEST_ARGS...]}
shift
source "$(dirname "$0")/desktop-session.sh"
start_desktop
QT_QPA_PLATFORM=xcb "$program" "$@"
