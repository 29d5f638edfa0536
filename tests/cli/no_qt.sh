#!/bin/sh
# The text modes of pairlore-cli neither link Qt nor load it while they run.
set -eu
cli=$1

if ldd "$cli" | grep -i 'libqt'; then
    echo "pairlore-cli is linked with Qt" >&2
    exit 1
fi

trace=$(mktemp -d)
trap 'rm -rf "$trace"' EXIT

# Runs pairlore-cli with the loader's trace of every library it opens, then looks at it.
check() {
    name=$1
    shift
    rm -f "$trace"/log.*
    LD_DEBUG=files LD_DEBUG_OUTPUT="$trace/log" "$@" >/dev/null || true
    if ! cat "$trace"/log.* 2>/dev/null | grep -q 'libc\.so'; then
        echo "no loader trace for $name" >&2
        exit 1
    fi
    if cat "$trace"/log.* | grep -i 'libqt'; then
        echo "pairlore-cli $name loaded Qt" >&2
        exit 1
    fi
}

check text "$cli" 05/21/94 01/15/60
check --explain "$cli" --explain 05/21/94 01/15/60
check --json "$cli" --json 05/21/94 01/15/60
printf '05/21/94,01/15/60\nx\n' >"$trace/in"
check --batch sh -c "exec \"$cli\" --batch <\"$trace/in\""
check --best "$cli" --best 05/21/94
printf 'Ann,05/21/94\nBob,01/15/60\n' >"$trace/group"
for shape in --top=2 --min-score=0 --summary --matrix; do
    check "--group $shape" "$cli" --group "$shape" --json "$trace/group"
done
echo "no Qt in the text modes"
