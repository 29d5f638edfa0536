#include "cli/reading_json.h"

#include <algorithm>
#include <array>

#include "cli/json.h"
#include "reading/verdict.h"

namespace {

void WriteResultFields(const PairReading& result, std::string& out) {
    out += "\"score\":";
    AppendJsonInt(result.Score, out);
    out += ",\"year_match\":";
    AppendJsonVerdictChar(result.YearMatch, out);
    out += ",\"verdict\":[";
    const VerdictLines lines = VerdictFor(result.Score, result.YearMatch);
    AppendJsonString(lines.first, out);
    if (!lines.second.empty()) {
        out += ',';
        AppendJsonString(lines.second, out);
    }
    out += "],\"verdict_text\":";
    AppendJsonString(VerdictSentence(result.Score, result.YearMatch), out);
}

// A reading's score and lunar-year verdict take 21 values between them: each one's fields are
// written once and copied from then on.
constexpr std::array<char, 3> kYearMatches = {kNoVerdict, kCompatible, kIncompatible};

const std::array<std::string, kScoreCount * kYearMatches.size()>& WrittenResults() {
    static const auto written = [] {
        std::array<std::string, kScoreCount * kYearMatches.size()> texts;
        for (int s = 0; s < kScoreCount; ++s) {
            for (std::size_t y = 0; y < kYearMatches.size(); ++y) {
                const PairReading result{static_cast<std::int16_t>(s + kMinScore), kYearMatches[y]};
                WriteResultFields(result, texts[s * kYearMatches.size() + y]);
            }
        }
        return texts;
    }();
    return written;
}

}  // namespace

void AppendResultFields(const PairReading& result, std::string& out) {
    const auto y = static_cast<std::size_t>(
        std::find(kYearMatches.begin(), kYearMatches.end(), result.YearMatch) -
        kYearMatches.begin());
    if (result.Score < kMinScore || result.Score > kMaxScore || y == kYearMatches.size()) {
        WriteResultFields(result, out);
        return;
    }
    out +=
        WrittenResults()[static_cast<std::size_t>(result.Score - kMinScore) * kYearMatches.size() +
                         y];
}

void AppendErrorField(std::string_view message, std::string& out) {
    out += "\"error\":";
    AppendJsonString(message, out);
}

void AppendReasonField(std::string_view reason, std::string& out) {
    out += ",\"reason\":";
    AppendJsonString(reason, out);
}
