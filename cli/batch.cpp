#include "cli/batch.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

#include "cli/explain_json.h"
#include "cli/json.h"
#include "cli/reading_json.h"
#include "reading/full_reading.h"
#include "reading/lunar_new_year_table.h"
#include "reading/partner_rank.h"

namespace {

constexpr std::size_t kYears = kLastTableYear - kFirstTableYear + 1;
constexpr std::size_t kDateSlots = kYears * 12 * 31;

std::size_t SlotOf(const BirthDate& d) {
    return ((static_cast<std::size_t>(d.Year - kFirstTableYear) * 12) + (d.Month - 1)) * 31 +
           (d.Day - 1);
}

// Ranking an own date means a reading with every partner, so each is worked out once and kept:
// at most one small record per possible date.
const ScoreHistogram& HistogramFor(const PersonSigns& own) {
    static std::vector<std::optional<ScoreHistogram>> cache(kDateSlots);
    std::optional<ScoreHistogram>& slot = cache[SlotOf(own.Date)];
    if (!slot) slot = PartnerScores(own);
    return *slot;
}

// The answer to a line, after its number, is one of a few texts for the plain readings and the
// rejections: each is made once, by the functions that write a single reading's JSON, and kept
// in a slot of fixed size, so that it is copied with moves of fixed size.
class AnswerTails {
  public:
    static constexpr std::size_t kRoom = 128;

    struct Tail {
        std::array<char, kRoom> text{};
        std::size_t size = 0;
    };

    AnswerTails() {
        for (int score = kMinScore; score <= kMaxScore; ++score) {
            for (const char yearMatch : kYearMatches) {
                const PairReading result{static_cast<std::int16_t>(score), yearMatch};
                std::string tail(1, ',');
                AppendResultFields(result, tail);
                readings_[ReadingIndex(result)] = Slot(tail);
            }
        }
        for (std::size_t check = 0; check < errors_.size(); ++check) {
            errors_[check] = ErrorSlot(EntryMessage(static_cast<EntryCheck>(check)));
        }
        missingComma_ = ErrorSlot(kMissingCommaMessage);
    }

    const Tail& Reading(const PairReading& result) const { return readings_[ReadingIndex(result)]; }
    const Tail& Rejection(EntryCheck check) const {
        return errors_[static_cast<std::size_t>(check)];
    }
    const Tail& MissingComma() const { return missingComma_; }

  private:
    static constexpr std::array<char, 3> kYearMatches = {kNoVerdict, kCompatible, kIncompatible};
    static constexpr std::size_t kScores = kMaxScore - kMinScore + 1;

    static std::size_t ReadingIndex(const PairReading& result) {
        const std::size_t verdict = result.YearMatch == kCompatible     ? 1
                                    : result.YearMatch == kIncompatible ? 2
                                                                        : 0;
        return static_cast<std::size_t>(result.Score - kMinScore) * kYearMatches.size() + verdict;
    }

    // The members, the closing brace and the line's end.
    static Tail Slot(std::string members) {
        members += "}\n";
        if (members.size() > kRoom) std::abort();  // the verdicts are fixed texts that fit
        Tail tail;
        std::memcpy(tail.text.data(), members.data(), members.size());
        tail.size = members.size();
        return tail;
    }

    static Tail ErrorSlot(std::string_view message) {
        std::string members(1, ',');
        AppendErrorField(message, members);
        return Slot(std::move(members));
    }

    std::array<Tail, kScores * kYearMatches.size()> readings_;
    std::array<Tail, static_cast<std::size_t>(EntryCheck::YearOutOfRange) + 1> errors_;
    Tail missingComma_;
};

constexpr std::string_view kLineMember = "{\"line\":";

char* WriteTail(const AnswerTails::Tail& tail, char* out) {
    std::memcpy(out, tail.text.data(), AnswerTails::kRoom);
    return out + tail.size;
}

// The answer up to the end of the line's number, in copies of fixed size.
char* WriteLineNumber(const LineNumber& lineNumber, char* out) {
    std::memcpy(out, kLineMember.data(), kLineMember.size());
    out += kLineMember.size();
    std::memcpy(out, lineNumber.Digits(), LineNumber::kMaxDigits);
    return out + lineNumber.Text().size();
}

}  // namespace

bool SplitBatchLine(std::string_view line, BatchFields& fields) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const auto comma = line.find(',');
    if (comma == std::string_view::npos) return false;
    fields = {line.substr(0, comma), line.substr(comma + 1)};
    return true;
}

LineNumber::LineNumber(std::uint64_t number) {
    text_.fill('0');
    char digits[kMaxDigits];
    const auto end = std::to_chars(digits, digits + kMaxDigits, number).ptr;
    const auto size = static_cast<std::size_t>(end - digits);
    first_ = kMaxDigits - size;
    std::memcpy(text_.data() + first_, digits, size);
}

void LineNumber::Next() {
    std::size_t i = kMaxDigits - 1;
    while (text_[i] == '9' && i > 0) {
        text_[i] = '0';
        --i;
    }
    ++text_[i];
    first_ = std::min(first_, i);
}

char* WritePlainAnswer(std::string_view line, const LineNumber& lineNumber, char* out,
                       bool& valid) {
    static const AnswerTails tails;
    out = WriteLineNumber(lineNumber, out);
    valid = false;
    BatchFields fields;
    if (!SplitBatchLine(line, fields)) return WriteTail(tails.MissingComma(), out);
    const FullReading reading = ReadBirthdates(fields.own, fields.partner);
    if (reading.check != EntryCheck::Accepted)
        return WriteTail(tails.Rejection(reading.check), out);
    valid = true;
    return WriteTail(tails.Reading(reading.result), out);
}

bool AppendBatchLine(std::string_view line, std::uint64_t lineNumber, bool explain,
                     std::string& out) {
    if (!explain) {
        char answer[kPlainAnswerRoom];
        bool valid = false;
        const char* end = WritePlainAnswer(line, LineNumber(lineNumber), answer, valid);
        out.append(answer, static_cast<std::size_t>(end - answer));
        return valid;
    }
    out += kLineMember;
    AppendJsonInt(lineNumber, out);
    out += ',';
    BatchFields fields;
    if (!SplitBatchLine(line, fields)) {
        AppendErrorField(kMissingCommaMessage, out);
        out += "}\n";
        return false;
    }
    const FullReading reading = ReadBirthdates(fields.own, fields.partner);
    if (reading.check != EntryCheck::Accepted) {
        AppendErrorField(EntryMessage(reading.check), out);
        out += "}\n";
        return false;
    }
    AppendResultFields(reading.result, out);
    out += ',';
    AppendExplainFields(reading, RankOf(HistogramFor(reading.person1), reading.result.Score), out);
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
