#!/usr/bin/env bash
# pairlore-cli --batch (with --explain when MODE is "explain") under valgrind: no memory
# error and no leak, and the same answer as without valgrind: one line out per line in, and
# status 1 because the sample holds rejected lines. valgrind's own error status is 99, apart
# from the program's 1.
# Usage: check-batch.sh VALGRIND PAIRLORE_CLI SAMPLE MODE
set -u

valgrind=$1 cli=$2 sample=$3 mode=$4
args=(--batch)
[ "$mode" = explain ] && args+=(--explain)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$cli" "${args[@]}" <"$sample" >"$work/expected"
expected_status=$?

"$valgrind" --quiet --error-exitcode=99 --leak-check=full --log-file="$work/valgrind.log" \
    "$cli" "${args[@]}" <"$sample" >"$work/actual" 2>"$work/stderr"
status=$?

fail() {
    echo "check-batch: $*" >&2
    cat "$work/valgrind.log" >&2
    exit 1
}

[ "$status" -ne 99 ] || fail "valgrind found memory errors or leaks"
[ -s "$work/valgrind.log" ] && fail "valgrind reported something"
[ "$expected_status" -eq 1 ] || fail "status $expected_status without valgrind, expected 1"
[ "$status" -eq "$expected_status" ] || fail "status $status under valgrind, $expected_status without"
cmp -s "$work/expected" "$work/actual" || fail "the output differs under valgrind"
in_lines=$(wc -l <"$sample")
out_lines=$(wc -l <"$work/actual")
[ "$in_lines" -eq "$out_lines" ] || fail "$in_lines lines in, $out_lines lines out"
echo "check-batch: $in_lines lines, clean under valgrind"
