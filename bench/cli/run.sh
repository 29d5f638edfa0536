#!/bin/sh
# Measures pairlore-cli against its yardsticks and prints the figures.
#   run.sh BUILD_DIR
# Start-up: a text reading against a C++ program that prints one line (target: within 1.5x).
# --batch: lines per second on a million mixed lines (target: 5 million), and against a
# program that reads the same lines and writes a line of a reading's size for each, the line
# itself in it as an answer gives its texts back
# (aim: within 3x), for two shapes of input (see make-input.sh): every date MM/DD/YY, and
# dates varied in their digits.
set -eu
build=$(cd "${1:?usage: run.sh BUILD_DIR}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
bin=$build/bin
cli=$bin/pairlore-cli
for program in "$cli" "$bin/bench_cli_hello" "$bin/bench_cli_line_copy" "$bin/bench_cli_spawn_timer"; do
    [ -x "$program" ] || { echo "run.sh: $program is not built" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "pairlore-cli benchmarks ($(nproc) cores, $(uname -m))"
echo

# Start-up: the fastest and the median of many runs, taking turns.
startup=$("$bin/bench_cli_spawn_timer" 2000 "$bin/bench_cli_hello" :: "$cli" 05/21/94 01/15/60)
set -- $startup
hello_min=$1 hello_median=$2 cli_min=$4 cli_median=$5
printf 'start-up, one text reading     %8.0f us median  (%0.0f us fastest)\n' "$cli_median" "$cli_min"
printf 'start-up, printing one line    %8.0f us median  (%0.0f us fastest)\n' "$hello_median" "$hello_min"
awk -v a="$cli_median" -v b="$hello_median" \
    'BEGIN { printf "start-up ratio                 %8.2f x  (target: at most 1.5 x)\n", a / b }'

# --batch on one shape of input: the best of a few runs over the same million lines, the
# program and the yardstick taking turns.
batch() {
    shape=$1
    input=$work/$shape
    "$here/make-input.sh" "$input" 1000000 "$shape"
    lines=$(wc -l <"$input")
    echo
    echo "--batch, $lines lines, $shape dates: $(head -c 60 "$input" | tr '\r\n' '  ')..."
    # Taken apart only once the timer has answered, so that set -e stops at its failure.
    times=$("$bin/bench_cli_spawn_timer" 7 --stdin "$input" "$cli" --batch :: "$bin/bench_cli_line_copy")
    set -- $times
    cli_batch=$1 copy_batch=$4
    cli_bytes=$("$cli" --batch <"$input" | wc -c) || true
    copy_bytes=$("$bin/bench_cli_line_copy" <"$input" | wc -c)
    awk -v n="$lines" -v t="$cli_batch" -v out="$cli_bytes" \
        'BEGIN { printf "  pairlore-cli --batch         %8.2f million lines/s  (%.0f ms, %.1f MB out; target: 5)\n", n / t, t / 1000, out / 1e6 }'
    awk -v n="$lines" -v t="$copy_batch" -v out="$copy_bytes" \
        'BEGIN { printf "  reading and writing lines    %8.2f million lines/s  (%.0f ms, %.1f MB out)\n", n / t, t / 1000, out / 1e6 }'
    awk -v a="$cli_batch" -v b="$copy_batch" \
        'BEGIN { printf "  ratio                        %8.2f x  (aim: at most 3 x)\n", a / b }'
}

batch canonical
batch varied
