// The first line of a batch that reads like a header the user forgot to pass over.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/batch/batch.h"
#include "tests/cli/batch_output.h"
#include "tests/support/csv_reasons.h"
#include "tests/support/strict_json.h"

namespace {

// A refused first line that reads like a header (no digit, a letter in each part between
// commas) says that --header was likely forgotten; no later line does, nor any under --header.
struct HeaderCase {
    std::string_view input;
    bool header;
    std::string reason;  // of the last line's answer
};

constexpr std::string_view kHint = "; did you mean --header?";

std::string NoSuchCharacter(char c) {
    return std::string("a birthdate holds no '") + c +
           "'; write month/day/year, as in 05/21/94, or year-month-day, as in 1994-05-21";
}

const HeaderCase kHeaderCases[] = {
    {"you,partner\n", false, NoSuchCharacter('y') + std::string(kHint)},
    {"name,birthdate\n", false, NoSuchCharacter('n') + std::string(kHint)},
    {"\"Your birthdate\",\"Partner's birthdate\"\r\n", false,
     NoSuchCharacter('Y') + std::string(kHint)},
    {"you;partner\n", false, std::string(kSemicolonsReason) + std::string(kHint)},
    {"you\tpartner\n", false, std::string(kTabsReason) + std::string(kHint)},
    {"you,partner,notes\n", false, std::string(kMoreFieldsReason) + std::string(kHint)},
    {"dates\n", false, std::string(kOneFieldReason) + std::string(kHint)},
    {"you,partner2\n", false, NoSuchCharacter('y')},
    {"you,01/15/60\n", false, NoSuchCharacter('y')},
    {"you,\n", false, "no birthdate given"},
    {",partner\n", false, "no birthdate given"},
    {"\n", false, std::string(kBlankLineReason)},
    {"05/21/94,01/15/60\nyou,partner\n", false, NoSuchCharacter('y')},
    {"you,partner\nyou,partner\n", true, NoSuchCharacter('y')},
};

// The reason of the last answer to `c`'s input, fed whole (`piece` 0) or in pieces of `piece`
// bytes; empty, with a failure, when that answer has none.
std::string LastReason(const HeaderCase& c, bool explain, std::size_t piece) {
    BatchSettings settings;
    settings.header = c.header;
    settings.explain = explain;
    const std::vector<std::size_t> pieces =
        piece == 0 ? std::vector<std::size_t>{} : std::vector<std::size_t>{piece};
    const BatchOutput output = RunBatchStream(c.input, settings, pieces);
    EXPECT_FALSE(output.allValid);
    const std::string& out = output.answers;
    const auto last = out.size() < 2 ? std::string::npos : out.rfind('\n', out.size() - 2);
    const auto v = ParseStrictJson(out.substr(last == std::string::npos ? 0 : last + 1));
    const JsonValue* reason = v.has_value() ? v->Member("reason") : nullptr;
    if (reason == nullptr) {
        ADD_FAILURE() << "no reason in " << out;
        return {};
    }
    return reason->text;
}

TEST(BatchLineTest, ARefusedFirstLineThatReadsLikeAHeaderAsksForHeader) {
    for (const HeaderCase& c : kHeaderCases) {
        for (const bool explain : {false, true}) {
            for (const std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{3}}) {
                SCOPED_TRACE(testing::Message() << c.input << " explain " << explain << " in "
                                                << piece << "-byte pieces");
                EXPECT_EQ(LastReason(c, explain, piece), c.reason);
            }
        }
    }
}

}  // namespace
