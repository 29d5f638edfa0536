#!/usr/bin/env bash
# The desktop program's reading figures, offscreen:  bench/app/run.sh BUILD_DIR
set -euo pipefail
build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
# The offscreen platform notes each raised window; only the figures matter here.
QT_QPA_PLATFORM=offscreen "$build/bin/bench_app_reading" 1000 \
    2> >(grep -v -e 'This plugin does not support' -e 'XDG_RUNTIME_DIR' >&2)
