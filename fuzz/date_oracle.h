#pragma once
// The date rules written out plainly, with the C library's strtol, as an independent
// judge for the engine's rules and parse.

#include <string_view>

enum class OracleVerdict { Accepted, YearOutOfRange, Incorrect };

struct OracleDate {
    OracleVerdict verdict = OracleVerdict::Incorrect;
    long month = 0;
    long day = 0;
    long year = 0;  // after the 19YY shorthand
};

// A text longer than 39 characters is incorrect: no field can hold it.
OracleDate JudgeDateText(std::string_view text);

// Both texts as one OK press judges them: the "Input Error" message of the first rule that
// fails, empty when both are accepted.
struct OracleEntry {
    std::string_view message;
    OracleDate own;
    OracleDate partner;
};

OracleEntry JudgeEntry(std::string_view own, std::string_view partner);

// The same for the command line, which also takes ISO 8601 dates: "YYYY-MM-DD" with blanks
// around it, any year of its four digits, 39 characters at most; anything else is judged as
// the entry dialog judges it.
OracleDate JudgeCommandLineText(std::string_view text);
OracleEntry JudgeCommandLineEntry(std::string_view own, std::string_view partner);

// 28, 29, 30 or 31; February has 29 days in years divisible by 4.
long DaysInMonthOf(long month, long year);
