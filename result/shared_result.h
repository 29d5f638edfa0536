#pragma once
// What the result dialog hands on when the user keeps or questions a result: its text, the
// name its picture is saved under and how it is saved, and the worked reading behind its score.

#include <string>
#include <string_view>
#include <vector>

#include "platform/windows_object.h"
#include "reading/pair_rules.h"
#include "reading/year_range.h"

// The reading the result dialog shows, as its parent keeps it.
struct ShownReading {
    PairReading result;
    std::string own;  // the birthdates as typed; empty when the parent keeps none
    std::string partner;
    YearRange years = kDefaultYears;  // the years the birthdates were read in
};

// The main window carries the reading and its birthdates, read in `years`; any other parent
// shows the neutral reading without birthdates.
ShownReading ShownReadingOf(const TWindowsObject* parent, YearRange years = kDefaultYears);
// The reading alone, as the dialog paints it.
PairReading ResultOf(const TWindowsObject* parent);

// Both birthdates as typed, the verdict as one sentence and the score, a line each.
std::string ResultText(const ShownReading& reading);
// What the shared picture's caption says: both birthdates as typed (where the parent keeps them)
// and the score on its scale, a line each.
std::vector<std::string> CaptionLines(const ShownReading& reading);
// "pairlore-052194-011560.png" from the two dates, "pairlore.png" without them; a year from 2000
// on keeps its four digits, as it is typed: "pairlore-05212001-011560.png".
std::string PictureFileName(const ShownReading& reading);
// Writes a picture's PNG bytes to `path`, whole or not at all, as the program saves every picture
// (WriteFileAtomically); on failure `reason` says why.
bool SavePicture(const std::string& path, std::string_view png, std::string& reason);
// The worked reading of the two birthdates, their partner rank among every date of the reading's
// years; empty without them.
std::string ExplanationText(const ShownReading& reading);
