#pragma once
// The date rules written out plainly, with the C library's strtol, as an independent
// judge for the engine's rules and parse.

#include <string>
#include <string_view>

// The years a date may fall in: those a reading takes by default, or the wider range it may
// opt in to. Two-digit years are 19YY in both.
struct OracleYears {
    long first;
    long last;
};
inline constexpr OracleYears kOracleDefaultYears{1901, 1999};
inline constexpr OracleYears kOracleWideYears{1901, 2099};

enum class OracleVerdict { Accepted, YearOutOfRange, Incorrect };

struct OracleDate {
    OracleVerdict verdict = OracleVerdict::Incorrect;
    long month = 0;
    long day = 0;
    long year = 0;  // after the 19YY shorthand
};

// A text longer than 39 characters is incorrect: no field can hold it.
OracleDate JudgeDateText(std::string_view text, OracleYears years = kOracleDefaultYears);

// Both texts as one OK press judges them: the "Input Error" message of the first rule that
// fails, empty when both are accepted.
struct OracleEntry {
    std::string message;
    OracleDate own;
    OracleDate partner;
};

OracleEntry JudgeEntry(std::string_view own, std::string_view partner,
                       OracleYears years = kOracleDefaultYears);

// The same for the command line, which also takes ISO 8601 dates: "YYYY-MM-DD" with blanks
// around it, 39 characters at most, its year the number its four digits make (no 19YY
// shorthand; 0000-0099 fall in no range). Anything else is judged as the entry dialog judges it.
OracleDate JudgeCommandLineText(std::string_view text, OracleYears years = kOracleDefaultYears);
OracleEntry JudgeCommandLineEntry(std::string_view own, std::string_view partner,
                                  OracleYears years = kOracleDefaultYears);

// "FIRST-LAST", as --years takes a range and --explain --json names it.
std::string OracleYearsName(OracleYears years);

// 28, 29, 30 or 31; February has 29 days in years divisible by 4.
long DaysInMonthOf(long month, long year);
