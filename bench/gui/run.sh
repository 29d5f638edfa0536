#!/usr/bin/env bash
# The GUI group's benchmark for scripts/run-benchmarks: the start-up comparison.
exec "$(dirname "$0")/startup.sh" "$@"
