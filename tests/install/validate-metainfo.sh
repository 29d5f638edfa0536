#!/usr/bin/env bash
# The AppStream file must pass appstreamcli without errors or warnings; infos and
# pedantic notes are shown but allowed.
# validate-metainfo.sh APPSTREAMCLI validate FILE | APPSTREAMCLI validate-tree BUILD
set -uo pipefail
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh"
appstreamcli=$1
mode=$2

if [ "$mode" = validate-tree ]; then
    # The installed tree as a whole: the metainfo, the desktop entry it launches, the icons.
    make_scratch
    install_into "$3" "$scratch/root" /usr
    target=$scratch/root
else
    target=$3
fi

output=$("$appstreamcli" "$mode" --no-net --pedantic "$target" 2>&1)
status=$?
echo "$output"
if [ $status -ne 0 ] || grep -Eq '^[EW]:' <<<"$output"; then
    echo "FAIL: appstreamcli $mode reports errors or warnings" >&2
    exit 1
fi
