#!/usr/bin/env bash
# The manual page of pairlore-cli: clean for mandoc's checker (its style notes aside), dated in
# ISO form, describing every option that --help names, and sending bug reports where --help and
# the package's description do.
# check-manual.sh MANDOC PAGE PAIRLORE_CLI METAINFO
set -u
mandoc=$1
page=$2
cli=$3
metainfo=$4
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

lint=$("$mandoc" -T lint -W warning "$page" 2>&1)
status=$?
[ $status -eq 0 ] && [ -z "$lint" ] || fail "mandoc -T lint finds faults (status $status):
$lint"

date=$(sed -n '1s/^\.TH [^ ]* [0-9] \([^ ]*\) .*/\1/p' "$page")
[[ $date =~ ^[0-9]{4}-[0-9]{2}-[0-9]{2}$ ]] && date -d "$date" +%F >/dev/null 2>&1 ||
    fail ".TH does not carry an ISO date: $(head -1 "$page")"

text=$("$mandoc" -T ascii "$page" | col -b)
help=$("$cli" --help)
for option in $(grep -o -- '--[a-z][-a-z]*[a-z]\|-[hV]\b' <<<"$help" | sort -u); do
    grep -qE -- "(^|[^-a-z])$option([^-a-z]|\$)" <<<"$text" || fail "the manual does not describe $option"
done

url=$(sed -n 's:.*<url type="bugtracker">\(.*\)</url>.*:\1:p' "$metainfo")
[ -n "$url" ] || fail "the package's description names no bug tracker"
section=$(sed -n '/^REPORTING BUGS/,/^[A-Z]/p' <<<"$text")
grep -qF "<$url>" <<<"$section" || fail "REPORTING BUGS does not name <$url>: $section"
grep -qF "Report bugs to: <$url>" <<<"$help" || fail "--help does not name <$url>"

[ $failures -eq 0 ] || exit 1
echo "the manual page is clean and complete"
