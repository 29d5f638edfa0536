#include "cli/reading_text.h"

#include <string_view>

#include "reading/score_scale.h"
#include "reading/verdict.h"

namespace {

constexpr std::string_view kScaleLabels = "  -3  -2  -1   0  +1  +2  +3\n";
constexpr std::string_view kMarker = "<3";
constexpr std::string_view kEmptyMark = " .";

std::string ScaleMarks(int score) {
    std::string marks;
    for (int s = kMinScore; s <= kMaxScore; ++s) {
        marks += "  ";
        marks += s == score ? kMarker : kEmptyMark;
    }
    return marks + "\n";
}

std::string_view LunarYearsInWords(char yearMatch) {
    if (yearMatch == kCompatible) return "compatible";
    if (yearMatch == kIncompatible) return "incompatible";
    return "no verdict";
}

}  // namespace

std::string ReadingText(const PairReading& result) {
    const VerdictLines lines = VerdictFor(result.Score, result.YearMatch);
    std::string out(lines.first);
    out += '\n';
    if (!lines.second.empty()) {
        out += lines.second;
        out += '\n';
    }
    out += '\n';
    out += kScaleLabels;
    out += ScaleMarks(result.Score);
    out += ScoreLine(result.Score);
    out += '\n';
    out += "Lunar years: ";
    out += LunarYearsInWords(result.YearMatch);
    out += '\n';
    return out;
}
