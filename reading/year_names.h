#pragma once
// The year ranges a reader may choose, by their names, as the command line's --years and the
// desktop program's settings write them: "1901-1999" (the default) and "1901-2099".

#include <optional>
#include <string>
#include <string_view>

#include "reading/year_range.h"

// "FIRST-LAST", as --years takes it, --explain --json tells it and the settings keep it.
std::string YearRangeName(YearRange years);

// The offered range of that name; nothing for any other text.
std::optional<YearRange> YearRangeNamed(std::string_view name);

// Every offered range's name, quoted and joined: "'1901-1999' or '1901-2099'".
std::string OfferedYearRanges();
