#include "reading/year_names.h"

#include <array>

namespace {

constexpr std::array<YearRange, 2> kOffered = {kDefaultYears, kWideYears};

}  // namespace

std::string YearRangeName(YearRange years) {
    std::string name = std::to_string(years.first);
    name += '-';
    name += std::to_string(years.last);
    return name;
}

std::optional<YearRange> YearRangeNamed(std::string_view name) {
    for (const YearRange years : kOffered) {
        if (name == YearRangeName(years)) return years;
    }
    return std::nullopt;
}

std::string OfferedYearRanges() {
    std::string names;
    for (const YearRange years : kOffered) {
        if (!names.empty()) names += " or ";
        names += '\'';
        names += YearRangeName(years);
        names += '\'';
    }
    return names;
}
