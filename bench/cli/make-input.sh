#!/bin/sh
# Writes a benchmark input for pairlore-cli --batch: LINES lines (a million unless told), about
# three in four valid readings, the rest the ways a line can be wrong.
#   make-input.sh FILE [LINES] [SHAPE]
# SHAPE is how the dates are written:
#   canonical  every date MM/DD/YY, as in 05/21/94
#   varied     each date on its own: months and days with one or two digits (5 or 05),
#              years with two or four (94 or 1994)
set -eu
out=$1
lines=${2:-1000000}
shape=${3:-varied}
case $shape in
canonical | varied) ;;
*) echo "make-input.sh: unknown shape $shape" >&2; exit 2 ;;
esac

awk -v lines="$lines" -v shape="$shape" '
function two_or_one(n) { return (shape == "varied" && rand() < 0.5) ? sprintf("%d", n) : sprintf("%02d", n) }
function year(y) { return (shape == "varied" && rand() < 0.5) ? sprintf("%d", 1900 + y) : sprintf("%02d", y) }
function date(m, d, y) { return two_or_one(m) "/" two_or_one(d) "/" year(y) }
BEGIN {
    srand(20260401)
    for (i = 0; i < lines; i++) {
        m = int(rand() * 12) + 1; d = int(rand() * 28) + 1; y = int(rand() * 99) + 1
        m2 = int(rand() * 12) + 1; d2 = int(rand() * 28) + 1; y2 = int(rand() * 99) + 1
        own = date(m, d, y)
        partner = date(m2, d2, y2)
        k = int(rand() * 20)
        if (k < 15)       line = own "," partner
        else if (k == 15) line = own "," partner "\r"
        else if (k == 16) line = own "-" partner                  # no comma
        else if (k == 17) line = own ","                           # an empty field
        else if (k == 18) line = two_or_one(m) "/" two_or_one(d) "/" (2000 + y) "," partner
        else              line = own "," m2 "." d2 "." y2          # wrong separators
        print line
    }
}' >"$out"
