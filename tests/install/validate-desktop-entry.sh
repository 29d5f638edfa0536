#!/usr/bin/env bash
# The desktop entry must pass desktop-file-validate without a single error or warning
# (the tool itself only fails on errors).
set -uo pipefail
validator=$1
entry=$2

output=$("$validator" "$entry" 2>&1)
status=$?
[ -n "$output" ] && echo "$output"
if [ $status -ne 0 ] || grep -Eqi '(error|warning):' <<<"$output"; then
    echo "FAIL: desktop-file-validate reports problems in $entry" >&2
    exit 1
fi
echo "desktop-file-validate: $entry is clean"
