#pragma once
// The year ranges the command line offers, by the names --years takes: "1901-1999" (the
// default) and "1901-2099".

#include <optional>
#include <string>
#include <string_view>

#include "reading/year_range.h"

// "FIRST-LAST", as --years takes it and --explain --json tells it.
std::string YearRangeName(YearRange years);

// The offered range of that name; nothing for any other text.
std::optional<YearRange> YearRangeNamed(std::string_view name);

// Every offered range's name, quoted and joined: "'1901-1999' or '1901-2099'".
std::string OfferedYearRanges();
