#include "reading_plan.h"

#include <array>
#include <cstdio>

namespace {

struct Rejection {
    const char* text;
    const char* message;
};

constexpr std::array<Rejection, 4> kRejections = {{
    {"13/01/94", "His/Her Birthdate Entry is incorrect"},
    {"02/29/93", "His/Her Birthdate Entry is incorrect"},
    {"05/21/2000", "Specify a date that falls between the years 1901 and 1999"},
    {"05/21", "His/Her Birthdate Entry is incorrect"},
}};

// The ways a person writes the same kind of date: two-digit year, four digits, no zeros.
constexpr std::array<const char*, 3> kFormats = {"%02d/%02d/%02d", "%d/%d/19%02d", "%d/%02d/%d"};

// Dates spread over every month and the whole century; day 1 to 28 is valid in every month.
std::string DateFor(int seed) {
    const int month = 1 + seed % 12;
    const int day = 1 + (seed * 7) % 28;
    const int year = 1 + (seed * 13) % 99;
    char text[40];
    std::snprintf(text, sizeof text, kFormats[static_cast<std::size_t>(seed) % kFormats.size()],
                  month, day, year);
    return text;
}

}  // namespace

ReadingPlan PlanReading(int index, const std::string& storedOwn) {
    ReadingPlan plan;
    plan.typeOwn = storedOwn.empty() || index % 50 == 7;
    plan.own = plan.typeOwn ? DateFor(index * 31 + 5) : storedOwn;
    plan.partner = DateFor(index);
    if (index % 25 == 3) {
        const Rejection& r = kRejections[static_cast<std::size_t>(index / 25) % kRejections.size()];
        plan.rejectedFirst = r.text;
        plan.rejectMessage = r.message;
    }
    plan.pressEnter = index % 2 == 1;
    plan.askHelp = index % 100 == 5;
    return plan;
}
