#!/usr/bin/env bash
# Installs under an unusual prefix, hides the source and build trees, and checks that the
# installed pairlore-cli reads exactly as the one in the build tree does.
# run-installed.sh BUILD SOURCE WITH_PICTURE(0|1)
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$here/common.sh"
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
with_picture=$3

make_scratch
prefix=/opt/pairlore-elsewhere
install_into "$build" "$scratch/root" "$prefix"
cp "$here/cli-cases.sh" "$scratch/"

"$scratch/cli-cases.sh" "$build/bin/pairlore-cli" "$scratch/from-build"
hidden_run "$source" "$build" -- "$scratch/cli-cases.sh" \
    "$scratch/root$prefix/bin/pairlore-cli" "$scratch/installed"
status=$?
[ $status -eq 99 ] && { echo "FAIL: the trees could not be hidden" >&2; exit 1; }

diff -r "$scratch/from-build" "$scratch/installed" ||
    fail "the installed pairlore-cli answers differently from the one in the build tree"
[ "$(cat "$scratch/installed/1.status")" = 0 ] || fail "the installed pairlore-cli gave no reading"
[ "$(wc -l <"$scratch/installed/batch-file.out")" = 2 ] ||
    fail "the installed pairlore-cli --batch FILE answered no lines: $(cat "$scratch/installed/batch-file.err")"
if [ "$with_picture" = 1 ]; then
    [ -s "$scratch/installed/picture.png" ] ||
        fail "the installed pairlore-cli painted no picture: $(cat "$scratch/installed/4.err")"
    # The window's 420 pixels wide, a caption under its 242 rows.
    [[ $(file -b "$scratch/installed/stdout.png") =~ ^"PNG image data, 420 x "([0-9]+), ]] &&
        [ "${BASH_REMATCH[1]}" -gt 242 ] ||
        fail "the installed pairlore-cli --png - wrote no picture: $(cat "$scratch/installed/stdout-png.err")"
fi

finish
