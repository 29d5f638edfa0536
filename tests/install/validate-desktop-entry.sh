#!/usr/bin/env bash
# The desktop entry must pass desktop-file-validate without a single error or warning
# (the tool itself only fails on errors).
set -uo pipefail
validator=$1
entry=$2

# SingleMainWindow came with version 1.5 of the desktop entry format; validators before
# desktop-file-utils 0.27 (Debian 12 has 0.26) take it for an unknown key. That one report is
# set aside; any other makes the entry fail.
newer_key='key "SingleMainWindow" in group "Desktop Entry", but keys extending the format should start with "X-"'
output=$("$validator" "$entry" 2>&1)
status=$?
[ -n "$output" ] && echo "$output"
rest=$(grep -vF "$newer_key" <<<"$output")
if [ -z "$rest" ] && [ -n "$output" ]; then status=0; fi
if [ $status -ne 0 ] || grep -Eqi '(error|warning):' <<<"$rest"; then
    echo "FAIL: desktop-file-validate reports problems in $entry" >&2
    exit 1
fi
echo "desktop-file-validate: $entry is clean"
