#!/usr/bin/env bash
# Start-up of the desktop program beside a minimal Qt dialog, in one run:
#   bench/gui/startup.sh [BUILD_DIR] [RUNS]
# On a private X server (Xvfb, no window manager) each program is started RUNS times, the two
# taking turns, with a small probe preloaded that ends each as soon as its first window has
# been painted. Time to window: from the start until that end. Peak RSS: /usr/bin/time's
# maximum resident set size. Figures are medians; the program's should be within 1.1 times the
# minimal dialog's.
set -euo pipefail

build=${1:-build}
runs=${2:-${RUNS:-15}}
program=$build/bin/pairlore
yardstick=$build/bin/bench_gui_minimal_dialog
probe=$build/lib/libbench_gui_first_paint_probe.so
limit=1.1

for need in Xvfb timeout /usr/bin/time; do
    if ! command -v "$need" >/dev/null 2>&1; then
        echo "startup.sh: $need is missing (scripts/install-deps installs it)" >&2
        exit 2
    fi
done
for binary in "$program" "$yardstick" "$probe"; do
    if [ ! -e "$binary" ]; then
        echo "startup.sh: $binary is not built" >&2
        exit 2
    fi
done

# shellcheck source-path=SCRIPTDIR source=../../scripts/private-display
source "$(dirname "$0")/../../scripts/private-display"
work=$(mktemp -d)
cleanup() {
    private_display_stop
    rm -rf "$work"
}
trap cleanup EXIT

private_display_start --screen 1024x768x24 || exit 2
unset QT_QPA_PLATFORM

now_us() { echo $(($(date +%s%N) / 1000)); }

# One start: prints "microseconds-to-first-paint peak-rss-kB".
measure() {
    local binary=$1 rss_file=$work/rss start end
    start=$(now_us)
    # env execs the program in place, so the probe is loaded into it alone.
    if ! timeout 10 /usr/bin/time -f '%M' -o "$rss_file" \
        env LD_PRELOAD="$probe" "$binary" >/dev/null 2>&1; then
        echo "startup.sh: $binary did not end after its first paint" >&2
        return 1
    fi
    end=$(now_us)
    echo "$((end - start)) $(tail -n 1 "$rss_file")"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# A first start of each warms the disk cache; it is not counted.
measure "$program" >/dev/null
measure "$yardstick" >/dev/null
: >"$work/program" && : >"$work/yardstick"
# Each goes first in every other round, so that neither always follows the other's exit.
for round in $(seq 1 "$runs"); do
    if [ $((round % 2)) -eq 1 ]; then
        measure "$program" >>"$work/program"
        measure "$yardstick" >>"$work/yardstick"
    else
        measure "$yardstick" >>"$work/yardstick"
        measure "$program" >>"$work/program"
    fi
done

program_time=$(cut -d' ' -f1 "$work/program" | median)
yardstick_time=$(cut -d' ' -f1 "$work/yardstick" | median)
program_rss=$(cut -d' ' -f2 "$work/program" | median)
yardstick_rss=$(cut -d' ' -f2 "$work/yardstick" | median)

minimum() { sort -n | head -n 1; }
program_fastest=$(cut -d' ' -f1 "$work/program" | minimum)
yardstick_fastest=$(cut -d' ' -f1 "$work/yardstick" | minimum)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }
time_ratio=$(ratio "$program_time" "$yardstick_time")
rss_ratio=$(ratio "$program_rss" "$yardstick_rss")

printf '%-24s %12s %12s\n' "" "to painted" "peak RSS"
printf '%-24s %9.1f ms %9d kB\n' "pairlore" "$(awk -v t="$program_time" 'BEGIN { print t / 1000 }')" "$program_rss"
printf '%-24s %9.1f ms %9d kB\n' "minimal Qt dialog" "$(awk -v t="$yardstick_time" 'BEGIN { print t / 1000 }')" "$yardstick_rss"
printf '%-24s %12s %12s   (target: at most %s)\n' "ratio" "$time_ratio" "$rss_ratio" "$limit"
printf '%-24s %9.1f ms %9.1f ms   (fastest start: pairlore, minimal)\n' "" \
    "$(awk -v t="$program_fastest" 'BEGIN { print t / 1000 }')" \
    "$(awk -v t="$yardstick_fastest" 'BEGIN { print t / 1000 }')"
echo "($runs starts each, medians; on a busy machine the ratio moves by about 0.1 between runs)"

within() { awk -v r="$1" -v l="$limit" 'BEGIN { exit !(r <= l) }'; }
if within "$time_ratio" && within "$rss_ratio"; then
    echo "startup.sh: within target"
else
    echo "startup.sh: above target"
fi
