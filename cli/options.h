#pragma once
// The command line: which modes are asked for, the years, the two birthdates or the batch's
// file and how its lines are read.

#include <string>
#include <string_view>
#include <vector>

#include "reading/year_range.h"

// What stands for standard input or output in place of a file name.
inline constexpr std::string_view kStandardStream = "-";

struct Options {
    bool explain = false;
    bool json = false;
    bool batch = false;
    bool header = false;     // --header: the input's first line names its columns
    bool keepGoing = false;  // --keep-going: a rejected line does not make the status 1
    bool help = false;
    bool version = false;
    bool caption = true;                     // --no-caption: the picture without its caption
    std::string pngFile;                     // empty: no picture; "-": on standard output
    std::string batchFile{kStandardStream};  // the batch's lines; "-": standard input
    YearRange years = kDefaultYears;         // --years: the range birthdates may fall in
    std::vector<std::string_view> dates;     // without --batch: yours, then your partner's
};

// False with a one-line reason in `error` when the command line is not a valid one. Options
// follow the GNU conventions: anywhere among the operands, long ones abbreviated as long as
// they stay unambiguous, "--" ending them; an unknown one is answered with the nearest known.
bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error);
