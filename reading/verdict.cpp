#include "reading/verdict.h"

#include <algorithm>
#include <array>

#include "reading/pair_rules.h"
#include "reading/score_scale.h"

namespace {

// clang-format off
constexpr std::array<VerdictLines, kScoreCount> kVerdictByScore = {{
    /* -3 */ {"A Mismatch !", ""},
    /* -2 */ {"Incompatible !", ""},
    /* -1 */ {"Poor Compatibility !", ""},
    /*  0 */ {"Average", ""},
    /* +1 */ {"Compatible !", ""},
    /* +2 */ {"Good Compatibility !", ""},
    /* +3 */ {"An Excellent Match !!!", ""},
}};

// At -1 the lunar-year verdict decides between three readings.
constexpr VerdictLines kPoorButCompatibleYears = {
    "Poor compatibility,", "but still may have long lasting marriage."};
constexpr VerdictLines kPoorWithIncompatibleYears = {
    "Average compatibility, need more", "consideration and observation before marriage."};
// clang-format on

}  // namespace

VerdictLines VerdictFor(int score, char yearMatch) {
    if (score == -1 && yearMatch == kCompatible) return kPoorButCompatibleYears;
    if (score == -1 && yearMatch == kIncompatible) return kPoorWithIncompatibleYears;
    return kVerdictByScore[std::clamp(score, kMinScore, kMaxScore) - kMinScore];
}

std::string VerdictSentence(int score, char yearMatch) {
    const VerdictLines lines = VerdictFor(score, yearMatch);
    std::string text(lines.first);
    if (!lines.second.empty()) text += ' ' + std::string(lines.second);
    return text;
}

std::string_view VerdictName(char verdict) {
    if (verdict == kCompatible) return "compatible";
    if (verdict == kIncompatible) return "incompatible";
    return "";
}
