#!/bin/sh
# Writes a benchmark input for pairlore-cli --batch: LINES lines (a million unless told),
# about three in four valid readings, the rest the ways a line can be wrong.
#   make-input.sh FILE [LINES]
set -eu
out=$1
lines=${2:-1000000}

awk -v lines="$lines" 'BEGIN {
    srand(20260401)
    for (i = 0; i < lines; i++) {
        m = int(rand() * 12) + 1; d = int(rand() * 28) + 1; y = int(rand() * 99) + 1
        m2 = int(rand() * 12) + 1; d2 = int(rand() * 28) + 1; y2 = int(rand() * 99) + 1901
        own = sprintf("%02d/%02d/%02d", m, d, y)
        partner = sprintf("%d/%d/%d", m2, d2, y2)
        k = int(rand() * 20)
        if (k < 15)       line = own "," partner
        else if (k == 15) line = own "," partner "\r"
        else if (k == 16) line = own "-" partner                 # no comma
        else if (k == 17) line = own ","                          # an empty field
        else if (k == 18) line = sprintf("%02d/%02d/%d,%s", m, d, 2000 + y, partner)
        else              line = own "," m2 "." d2 "." y2        # wrong separators
        print line
    }
}' >"$out"
