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

// The entry messages of the range in use, written once rather than for each rejected line.
std::string_view MessageFor(EntryCheck check, YearRange years) {
    static constexpr std::array<EntryCheck, 4> kRejections = {
        EntryCheck::BothFieldsRequired, EntryCheck::OwnIncorrect, EntryCheck::PartnerIncorrect,
        EntryCheck::YearOutOfRange};
    static std::array<std::string, kRejections.size()> messages;
    static std::optional<YearRange> writtenFor;
    if (writtenFor != years) {
        for (std::size_t i = 0; i < kRejections.size(); ++i)
            messages[i] = EntryMessage(kRejections[i], years);
        writtenFor = years;
    }
    const auto* const at = std::find(kRejections.begin(), kRejections.end(), check);
    if (at == kRejections.end()) return {};
    return messages[static_cast<std::size_t>(at - kRejections.begin())];
}

// `{"line":N,` in one piece: a line's number and the punctuation around it.
void AppendLineHead(std::uint64_t lineNumber, std::string& out) {
    constexpr std::string_view kHead = "{\"line\":";
    char head[kHead.size() + 21];
    std::memcpy(head, kHead.data(), kHead.size());
    char* end = std::to_chars(head + kHead.size(), head + sizeof head - 1, lineNumber).ptr;
    *end++ = ',';
    out.append(head, static_cast<std::size_t>(end - head));
}

bool AppendError(std::string_view message, std::string& out) {
    AppendErrorField(message, out);
    out += "}\n";
    return false;
}

}  // namespace

bool SplitBatchLine(std::string_view line, BatchFields& fields) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto comma = line.find(',');
    if (comma == std::string_view::npos) return false;
    fields = {line.substr(0, comma), line.substr(comma + 1)};
    return true;
}

bool AppendBatchLine(std::string_view line, std::uint64_t lineNumber, bool explain,
                     std::string& out, YearRange years) {
    AppendLineHead(lineNumber, out);
    BatchFields fields;
    if (!SplitBatchLine(line, fields)) return AppendError(kMissingCommaMessage, out);
    const FullReading reading = ReadCommandLineBirthdates(fields.own, fields.partner, years);
    if (reading.check != EntryCheck::Accepted) {
        AppendErrorField(MessageFor(reading.check, years), out);
        AppendReasonField(RejectionOf(fields.own, fields.partner, reading.check, years).reason,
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

void PartialLine::Append(std::string_view piece) {
    if (piece.empty()) return;
    length_ += piece.size();
    last_ = piece.back();
    if (!seenComma_) {
        const auto comma = piece.find(',');
        const std::string_view ownPiece = piece.substr(0, comma);
        const std::size_t room = kKept - ownLength_;
        const std::size_t n = std::min(room, ownPiece.size());
        std::memcpy(own_ + ownLength_, ownPiece.data(), n);
        ownLength_ += n;
        if (comma == std::string_view::npos) return;
        seenComma_ = true;
        piece.remove_prefix(comma + 1);
    }
    const std::size_t kept = std::min<std::uint64_t>(partnerLength_, sizeof partner_);
    const std::size_t n = std::min(sizeof partner_ - kept, piece.size());
    std::memcpy(partner_ + kept, piece.data(), n);
    partnerLength_ += piece.size();
}

std::string_view PartialLine::Equivalent() {
    // Without a comma the contents do not matter, only that none is there.
    if (!seenComma_) return {own_, std::min(ownLength_, kKept - 1)};
    std::size_t n = 0;
    std::memcpy(equivalent_, own_, ownLength_);
    n += ownLength_;
    equivalent_[n++] = ',';
    if (partnerLength_ <= sizeof partner_) {
        // Kept whole, trailing CR included: AppendBatchLine drops it as it would have.
        std::memcpy(equivalent_ + n, partner_, partnerLength_);
        n += partnerLength_;
    } else {
        // Too long to be a birthdate even without a CR: any kKept other bytes will do.
        std::memset(equivalent_ + n, '#', kKept);
        n += kKept;
    }
    return {equivalent_, n};
}

void PartialLine::Clear() {
    length_ = 0;
    seenComma_ = false;
    ownLength_ = 0;
    partnerLength_ = 0;
    last_ = 0;
}
