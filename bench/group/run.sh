#!/bin/sh
# Measures pairlore-cli --group against --batch on the same machine, in the same run, and
# prints the figures.
#   run.sh BUILD_DIR
# --group --top 3 on a million people with varied birthdates against --batch on a million
# varied lines (aim: within 3x), each person's best matches written as text; then ten million
# people, to show that it works and what it holds at most. Peak memory is the maximum resident
# size GNU time reports.
set -eu
build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
bin=$build/bin
cli=$bin/pairlore-cli
for program in "$cli" "$bin/bench_cli_spawn_timer" /usr/bin/time; do
    [ -x "$program" ] || { echo "run.sh: $program is not there" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The peak resident size of one run, in MB.
peak() {
    input=$1
    shift
    /usr/bin/time -f '%M' -o "$work/time" "$@" <"$input" >/dev/null 2>&1 || true
    tail -n 1 "$work/time" | awk '{ printf "%.1f", $1 / 1024 }'
}

echo "pairlore-cli --group benchmarks ($(nproc) cores, $(uname -m))"
"$here/make-group.sh" "$work/people" 1000000
"$here/../cli/make-input.sh" "$work/pairs" 1000000 varied
echo
echo "--group --top 3 on $(wc -l <"$work/people") people: $(head -c 60 "$work/people" | tr '\r\n' '  ')..."
# The best of five runs each, taking turns; taken apart only once the timer has answered, so
# that set -e stops at its failure.
times=$("$bin/bench_cli_spawn_timer" 5 --stdin /dev/null "$cli" --group --top 3 "$work/people" \
    :: "$cli" --batch "$work/pairs")
set -- $times
group=$1 batch=$4
group_peak=$(peak "$work/people" "$cli" --group --top 3)
batch_peak=$(peak "$work/pairs" "$cli" --batch)
awk -v t="$group" -v m="$group_peak" \
    'BEGIN { printf "  pairlore-cli --group --top 3  %8.0f ms  (peak %s MB)\n", t / 1000, m }'
awk -v t="$batch" -v m="$batch_peak" \
    'BEGIN { printf "  pairlore-cli --batch, 1M lines %7.0f ms  (peak %s MB)\n", t / 1000, m }'
awk -v a="$group" -v b="$batch" \
    'BEGIN { printf "  ratio                         %8.2f x  (aim: at most 3 x)\n", a / b }'

"$here/make-group.sh" "$work/people" 10000000
echo
echo "--group --top 3 on $(wc -l <"$work/people") people ($(du -m "$work/people" | cut -f1) MB):"
/usr/bin/time -f '%e %M' -o "$work/time" "$cli" --group --top 3 <"$work/people" >"$work/out"
lines=$(wc -l <"$work/out")
awk -v lines="$lines" '{ printf "  %.1f s, peak %.0f MB, %d lines written\n", $1, $2 / 1024, lines }' \
    "$work/time"
