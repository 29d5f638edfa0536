#!/usr/bin/env bash
# Runs one pairlore-cli through a fixed set of readings, keeping each one's output, error
# output, exit status and picture in OUT, so that two copies of the program can be compared.
# cli-cases.sh PAIRLORE_CLI OUT
set -u
cli=$1
out=$2
mkdir -p "$out"
cd "$out" || exit 1

cases=(
    "05/21/94 01/15/60"
    "--explain 12/31/99 01/01/01"
    "--json 02/29/96 07/04/76"
    "--png picture.png 05/21/94 01/15/60"
    "13/01/94 01/15/60"
    "--version"
)
n=0
for args in "${cases[@]}"; do
    n=$((n + 1))
    # shellcheck disable=SC2086 # each case is a list of words
    "$cli" $args </dev/null >"$n.out" 2>"$n.err"
    echo $? >"$n.status"
done
printf '05/21/94,01/15/60\n03/03/33,11/11/11\n' | "$cli" --batch >batch.out 2>batch.err
echo $? >batch.status
printf '04/02/58,03/10/06\n02/29/93,01/15/60\n' >pairs.csv
"$cli" --batch --explain pairs.csv >batch-file.out 2>batch-file.err
echo $? >batch-file.status
"$cli" --png - 10/26/49 11/13/67 >stdout.png 2>stdout-png.err
echo $? >stdout-png.status
