// The years past 1999 through the real program, in each mode: a year the default range leaves
// out names the option that takes it, and under that option a two-digit year, still read as
// 19YY, is told of on standard error once a run, standard output staying as it was.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/cli/cli_run.h"
#include "tests/support/run_program.h"

namespace {

const std::string kWide = "--years=1901-2099";
const std::string kNarrow = "--years=1901-1999";

struct OptionCase {
    std::vector<std::string> args;
    std::string input;
    std::string err;        // all of standard error
    std::string outReason;  // the "reason" member standard output holds, when it has one
};

const std::string kReason = PastTheDefaultYears(2001);
const std::string kJsonReason = R"("reason":")" + kReason + R"(")";

const OptionCase kOptionCases[] = {
    {{"05/21/2001", "1/15/60"}, "", Rejected("05/21/2001", kReason), ""},
    {{kNarrow, "1/15/60", "2001-05-21"}, "", Rejected("2001-05-21", kReason), ""},
    {{"--json", "05/21/2001", "1/15/60"}, "", Rejected("05/21/2001", kReason), kJsonReason},
    {{"--best", "05/21/2001"}, "", Rejected("05/21/2001", kReason), ""},
    {{"--best", "2001-05-21", "--json"}, "", Rejected("2001-05-21", kReason), kJsonReason},
    // The batch's one-pass way, its full way for a text it leaves, and for every line.
    {{"--batch"}, "05/21/2001,1/15/60\n", "", kJsonReason},
    {{"--batch"}, "\"05/21/2001\",1/15/60\n", "", kJsonReason},
    {{"--batch", "--explain"}, "1/15/60, 2001-05-21\n", "", kJsonReason},
    {{"--group"},
     "Ann,05/21/2001\nBob,1/15/60\n",
     "pairlore-cli: line 1 (Ann): birthdate '05/21/2001': " + kReason + "\n",
     ""},
    {{"--group", "--json"},
     "Ann,05/21/2001\nBob,1/15/60\n",
     "pairlore-cli: line 1 (Ann): birthdate '05/21/2001': " + kReason + "\n",
     R"("error":"birthdate '05/21/2001': )" + kReason + R"(")"},
};

TEST(Past1999Test, AYearOnlyTheWideRangeHoldsNamesTheOption) {
    for (const OptionCase& c : kOptionCases) {
        SCOPED_TRACE(Shown(c.args));
        const ProgramResult r = RunCli(c.args, c.input);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, c.err);
        if (!c.outReason.empty()) {
            EXPECT_NE(r.out.find(c.outReason), std::string::npos) << r.out;
        }
    }
}

// The texts of two-digit years the cases use, each with its year written in full: the same
// date in every range.
const std::pair<std::string, std::string> kInFull[] = {
    {"05/21/01", "05/21/1901"},
    {"1/15/60", "1/15/1960"},
    {"10/26/49", "10/26/1949"},
    {"02/29/01", "02/29/1901"},
};

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// `text` with each two-digit year written in full, or back.
std::string InFull(std::string text, bool back = false) {
    for (const auto& [two, full] : kInFull)
        text = back ? Replaced(text, full, two) : Replaced(text, two, full);
    return text;
}

std::vector<std::string> InFull(const std::vector<std::string>& args) {
    std::vector<std::string> inFull;
    inFull.reserve(args.size());
    for (const std::string& arg : args)
        inFull.push_back(InFull(arg));
    return inFull;
}

// Where `a` first differs from `b`; its size when it does nowhere.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
    return static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first -
                                    a.begin());
}

std::string Lines(const std::string& line, int count) {
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += line + "\n";
    return lines;
}

struct NoteCase {
    std::vector<std::string> args;
    std::string input;
    std::string err;  // all of standard error
};

const std::string kNote0521 = TwoDigitYearNote("05/21/01", 1901);
const std::string kNote0115 = TwoDigitYearNote("1/15/60", 1960);
const std::string kNote1026 = TwoDigitYearNote("10/26/49", 1949);

const NoteCase kNoteCases[] = {
    // One reading: the first text of a two-digit year, the reading or the rejection after.
    {{kWide, "05/21/01", "1/15/60"}, "", kNote0521},
    {{kWide, "05/21/1994", "1/15/60"}, "", kNote0115},
    {{"--json", "--explain", "10/26/49", kWide, "05/21/1994"}, "", kNote1026},
    {{kWide, "02/29/01", "1/15/60"},
     "",
     TwoDigitYearNote("02/29/01", 1901) +
         Rejected("02/29/01", "no such date: 1901 is not a leap year")},
    // A year of 1 to 99 is 19YY whatever zeros stand before it; 0 is no year.
    {{kWide, "5/21/0001", "03/10/1966"}, "", TwoDigitYearNote("5/21/0001", 1901)},
    {{kWide, "05/21/00", "1/15/60"},
     "",
     kNote0115 + Rejected("05/21/00", "no such date: there is no year 0")},
    // The text as typed, shown as a rejected one is.
    {{kWide, "\t05/21/01 ", "03/10/1966"}, "", TwoDigitYearNote("\\x0905/21/01 ", 1901)},
    // --best.
    {{"--best", "10/26/49", kWide}, "", kNote1026},
    {{"--best", "10/26/49", kWide, "--json"}, "", kNote1026},
    // --batch, the one-pass way and the full way, once for all its lines.
    {{"--batch", kWide}, "05/21/1994,03/10/1966\n10/26/49,05/21/01\n", kNote1026},
    {{"--batch", kWide, "--explain"}, "05/21/1994,03/10/1966\n10/26/49,05/21/01\n", kNote1026},
    {{"--batch", kWide}, "\"05/21/01\",03/10/1966\n", kNote0521},
    {{"--batch", kWide}, "1901-05-21, 05/21/01\n", TwoDigitYearNote(" 05/21/01", 1901)},
    {{"--batch", kWide}, "02/29/01,1/15/60\n", TwoDigitYearNote("02/29/01", 1901)},
    {{"--batch", kWide}, Lines("05/21/01,1/15/60", 3000), kNote0521},
    {{"--batch", kWide, "--explain"}, Lines("1/15/60,10/26/49", 300), kNote0115},
    {{"--batch", kWide}, Lines("05/21/1994,03/10/1966", 3000) + "10/26/49,1/15/60\n", kNote1026},
    // --group, the one-pass way and the full way.
    {{"--group", kWide}, "Ann,05/21/1994\nBob,10/26/49\nCy,05/21/01\n", kNote1026},
    {{"--group", kWide, "--json"},
     "Ann,03/10/1966\n\"Bob\",\" 05/21/01\"\n",
     TwoDigitYearNote(" 05/21/01", 1901)},
    {{"--group", kWide},
     "Ann,02/29/01\nBob,1/15/60\n",
     TwoDigitYearNote("02/29/01", 1901) + "pairlore-cli: line 1 (Ann): birthdate '02/29/01': "
                                          "no such date: 1901 is not a leap year\n"},
    {{"--group", kWide}, Lines("Ann,05/21/01", 2000), kNote0521},
    {{"--group"}, Lines("Ann,05/21/01", 100), ""},
    {{"--group", kWide}, Lines("Ann,05/21/1994", 100), ""},
    // Not under the default range, which holds no year a century on.
    {{"05/21/01", "1/15/60"}, "", ""},
    {{kNarrow, "05/21/01", "1/15/60"}, "", ""},
    {{"--best", "10/26/49"}, "", ""},
    {{"--batch"}, Lines("05/21/01,1/15/60", 100), ""},
    {{"--batch", kNarrow, "--explain"}, Lines("05/21/01,1/15/60", 100), ""},
    // Not for a year written in full.
    {{kWide, "05/21/1921", "1960-01-15"}, "", ""},
    {{"--best", "1949-10-26", kWide}, "", ""},
    {{"--batch", kWide}, Lines("05/21/1994,2001-01-15", 100), ""},
    {{"--batch", kWide, "--explain"}, Lines("05/21/2094,03/10/1966", 100), ""},
};

TEST(Past1999Test, ATwoDigitYearIsToldOfOnceAndOnlyOnStandardError) {
    for (const NoteCase& c : kNoteCases) {
        SCOPED_TRACE(Shown(c.args) + c.input.substr(0, 40));
        const ProgramResult r = RunCli(c.args, c.input);
        EXPECT_EQ(r.err, c.err);
        // Standard output is the same run's with every year written in full, its texts as
        // given.
        const ProgramResult twin = RunCli(InFull(c.args), InFull(c.input));
        EXPECT_EQ(r.status, twin.status);
        const std::string expected = InFull(twin.out, true);
        EXPECT_EQ(r.out.size(), expected.size());
        EXPECT_EQ(FirstDifference(r.out, expected), r.out.size())
            << r.out.substr(FirstDifference(r.out, expected), 200);
    }
}

}  // namespace
