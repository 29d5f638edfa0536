#include "cli/text/reading_json.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "cli/text/json.h"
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

using WrittenSlots = std::array<PaddedText, kScoreCount * kYearMatches.size()>;

const WrittenSlots& WrittenResults() {
    static const auto written = [] {
        WrittenSlots slots{};
        std::string text;
        for (int s = 0; s < kScoreCount; ++s) {
            for (std::size_t y = 0; y < kYearMatches.size(); ++y) {
                text.clear();
                WriteResultFields({static_cast<std::int16_t>(s + kMinScore), kYearMatches[y]},
                                  text);
                slots[s * kYearMatches.size() + y] = PaddedText(text);
            }
        }
        return slots;
    }();
    return written;
}

// Where each verdict character stands in kYearMatches, by a look-up rather than a search, since
// the verdicts follow no pattern; kYearMatches.size() for any other character.
constexpr std::array<std::uint8_t, 256> kYearMatchAt = [] {
    std::array<std::uint8_t, 256> at{};
    at.fill(static_cast<std::uint8_t>(kYearMatches.size()));
    for (std::size_t y = 0; y < kYearMatches.size(); ++y)
        at[static_cast<unsigned char>(kYearMatches[y])] = static_cast<std::uint8_t>(y);
    return at;
}();

const PaddedText kNotWritten{};

}  // namespace

const PaddedText& WrittenResultFields(const PairReading& result) {
    const std::size_t y = kYearMatchAt[static_cast<unsigned char>(result.YearMatch)];
    if (result.Score < kMinScore || result.Score > kMaxScore || y == kYearMatches.size())
        return kNotWritten;
    return WrittenResults()[static_cast<std::size_t>(result.Score - kMinScore) *
                                kYearMatches.size() +
                            y];
}

void AppendResultFields(const PairReading& result, std::string& out) {
    const PaddedText& written = WrittenResultFields(result);
    if (!written.fits) {
        WriteResultFields(result, out);
        return;
    }
    out += written.View();
}

void AppendErrorField(std::string_view message, std::string& out) {
    out += "\"error\":";
    AppendJsonString(message, out);
}

void AppendReasonField(std::string_view reason, std::string& out) {
    out += ",\"reason\":";
    AppendJsonString(reason, out);
}
