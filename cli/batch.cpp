#include "cli/batch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <optional>
#include <vector>

#include "cli/birthdate_text.h"
#include "cli/explain_json.h"
#include "cli/json.h"
#include "cli/reading_json.h"
#include "reading/date_index.h"
#include "reading/full_reading.h"
#include "reading/partner_rank.h"

namespace {

// Ranking an own date means a reading with every partner, so each is worked out once and kept:
// at most one small record per possible date and range asked for.
const ScoreHistogram& HistogramFor(const PersonSigns& own, YearRange years) {
    struct RangeCache {
        YearRange years;
        std::vector<std::optional<ScoreHistogram>> histograms;
    };
    static std::vector<RangeCache> caches;
    auto cache = std::find_if(caches.begin(), caches.end(),
                              [&](const RangeCache& c) { return c.years == years; });
    if (cache == caches.end())
        cache =
            caches.insert(caches.end(), {years, decltype(RangeCache::histograms)(kDateIndexCount)});
    std::optional<ScoreHistogram>& slot = cache->histograms[DateIndex(own.Date)];
    if (!slot) slot = PartnerScores(own, years);
    return *slot;
}

// The "error" member for each entry message of the range in use, written once rather than for
// each rejected line.
std::string_view ErrorMemberFor(EntryCheck check, YearRange years) {
    static constexpr std::array<EntryCheck, 4> kRejections = {
        EntryCheck::BothFieldsRequired, EntryCheck::OwnIncorrect, EntryCheck::PartnerIncorrect,
        EntryCheck::YearOutOfRange};
    static std::array<std::string, kRejections.size()> members;
    static std::optional<YearRange> writtenFor;
    if (writtenFor != years) {
        for (std::size_t i = 0; i < kRejections.size(); ++i) {
            members[i].clear();
            AppendErrorField(EntryMessage(kRejections[i], years), members[i]);
        }
        writtenFor = years;
    }
    const auto* const at = std::find(kRejections.begin(), kRejections.end(), check);
    if (at == kRejections.end()) return {};
    return members[static_cast<std::size_t>(at - kRejections.begin())];
}

// The same for a line that is not two fields.
std::string_view NotTwoFieldsMember() {
    static const std::string member = [] {
        std::string written;
        AppendErrorField(kMissingCommaMessage, written);
        return written;
    }();
    return member;
}

// `{"line":N,` in one piece: a line's number and the punctuation around it.
void AppendLineHead(const LineNumber& number, std::string& out) {
    constexpr std::string_view kHead = "{\"line\":";
    const std::string_view digits = number.Digits();
    char head[kHead.size() + 22];
    std::memcpy(head, kHead.data(), kHead.size());
    std::memcpy(head + kHead.size(), digits.data(), digits.size());
    head[kHead.size() + digits.size()] = ',';
    out.append(head, kHead.size() + digits.size() + 1);
}

// Copies `text` to `at` and moves `at` past it; true when it stands in JSON as it is.
bool CopyVerbatim(std::string_view text, char*& at) {
    bool verbatim = true;
    for (const char c : text) {
        verbatim &= kJsonVerbatim[static_cast<unsigned char>(c)];
        *at++ = c;
    }
    return verbatim;
}

template <std::size_t N>
void CopyLiteral(const char (&literal)[N], char*& at) {
    std::memcpy(at, literal, N - 1);
    at += N - 1;
}

// "you" and "partner", each the text as given, or null when it is too long to be a birthdate.
void AppendEcho(const CsvPair& fields, std::string& out) {
    const std::string_view you = fields.first, partner = fields.second;
    if (you.size() <= kLongestEcho && partner.size() <= kLongestEcho) {
        // The usual line, written in one piece.
        char echo[32 + 2 * kLongestEcho];
        char* at = echo;
        CopyLiteral("\"you\":\"", at);
        bool verbatim = CopyVerbatim(you, at);
        CopyLiteral("\",\"partner\":\"", at);
        verbatim &= CopyVerbatim(partner, at);
        CopyLiteral("\",", at);
        if (verbatim) {
            out.append(echo, static_cast<std::size_t>(at - echo));
            return;
        }
    }
    const auto echo = [&](std::string_view text) {
        if (text.size() <= kLongestEcho) {
            AppendJsonString(text, out);
        } else {
            out += "null";
        }
    };
    out += "\"you\":";
    echo(you);
    out += ",\"partner\":";
    echo(partner);
    out += ',';
}

}  // namespace

// Written at the start, then moved to the end, where Next carries into the digits before.
LineNumber::LineNumber(std::uint64_t number) {
    const char* const end = std::to_chars(digits_, digits_ + sizeof digits_, number).ptr;
    const auto n = static_cast<std::size_t>(end - digits_);
    start_ = sizeof digits_ - n;
    std::memmove(digits_ + start_, digits_, n);
}

void LineNumber::Next() {
    std::size_t i = sizeof digits_;
    while (i > start_ && digits_[i - 1] == '9')
        digits_[--i] = '0';
    if (i > start_) {
        ++digits_[i - 1];
    } else {
        digits_[--start_] = '1';
    }
}

bool AppendBatchAnswer(const BatchLine& line, const LineNumber& number, bool explain,
                       std::string& out, YearRange years) {
    AppendLineHead(number, out);
    if (!line.split) {
        out += NotTwoFieldsMember();
        AppendReasonField(line.reason, out);
        out += "}\n";
        return false;
    }
    const CsvPair& fields = line.fields;
    AppendEcho(fields, out);
    const FullReading reading = ReadCommandLineBirthdates(fields.first, fields.second, years);
    if (reading.check != EntryCheck::Accepted) {
        out += ErrorMemberFor(reading.check, years);
        AppendReasonField(RejectionOf(fields.first, fields.second, reading.check, years).reason,
                          out);
        out += "}\n";
        return false;
    }
    AppendResultFields(reading.result, out);
    if (explain) {
        out += ',';
        const ScoreRank rank = ReadingRank(reading, &HistogramFor(reading.person1, years), years);
        AppendExplainFields(reading, rank, years, out);
    }
    out += "}\n";
    return true;
}

bool AppendBatchLine(std::string_view line, std::uint64_t lineNumber, bool explain,
                     std::string& out, YearRange years) {
    CsvPairReader reader;
    BatchLine split;
    split.split = reader.Split(line, split.fields, split.reason);
    return AppendBatchAnswer(split, LineNumber(lineNumber), explain, out, years);
}

BatchLine PartialLine::End() {
    BatchLine line;
    line.split = reader_.EndLine(line.fields, line.reason);
    return line;
}
