#include "cli/batch/batch_cache.h"

#include <algorithm>

#include "cli/batch/batch.h"
#include "cli/text/birthdate_text.h"
#include "cli/text/reading_json.h"
#include "reading/date_index.h"
#include "reading/verdict.h"

namespace {

constexpr std::array<EntryCheck, 5> kChecks = {
    EntryCheck::Accepted, EntryCheck::BothFieldsRequired, EntryCheck::OwnIncorrect,
    EntryCheck::PartnerIncorrect, EntryCheck::YearOutOfRange};

// A reading's score and lunar-year verdict take 21 values between them.
constexpr std::array<char, 3> kYearMatches = {kNoVerdict, kCompatible, kIncompatible};

// Where each verdict character stands in kYearMatches, by a look-up rather than a search, since
// the verdicts follow no pattern; kYearMatches.size() for any other character.
constexpr std::array<std::uint8_t, 256> kYearMatchAt = [] {
    std::array<std::uint8_t, 256> at{};
    at.fill(static_cast<std::uint8_t>(kYearMatches.size()));
    for (std::size_t y = 0; y < kYearMatches.size(); ++y)
        at[static_cast<unsigned char>(kYearMatches[y])] = static_cast<std::uint8_t>(y);
    return at;
}();

// An answer's error and its reading's fields follow a member that ends in a comma of its own
// (see answer_members.h); its reason follows the error.
BatchMember ErrorMember(std::string_view message) {
    std::string written;
    JsonObject members = JsonObject::Continuing(written, true);
    AppendErrorField(message, members);
    return BatchMember(std::move(written));
}

BatchMember ReasonMember(std::string_view reason) {
    std::string written;
    JsonObject members = JsonObject::Continuing(written, false);
    AppendReasonField(reason, members);
    return BatchMember(std::move(written));
}

BatchMember ResultMember(const PairReading& result) {
    std::string written;
    JsonObject members = JsonObject::Continuing(written, true);
    AppendResultFields(result, members);
    return BatchMember(std::move(written));
}

}  // namespace

BatchCache::BatchCache(YearRange years)
    : years_(years), notTwoFields_(ErrorMember(kMissingCommaMessage)) {
    for (std::size_t i = 1; i < kChecks.size(); ++i)
        errors_[i] = ErrorMember(EntryMessage(kChecks[i], years));
}

const BatchMember& BatchCache::Error(EntryCheck check) const {
    const auto* const at = std::find(kChecks.begin(), kChecks.end(), check);
    return errors_[at == kChecks.end() ? 0 : static_cast<std::size_t>(at - kChecks.begin())];
}

const BatchMember& BatchCache::Reason(const DateFault& fault) {
    // A part's number is read from digits alone and saturates, so it fits beside the rest.
    const std::uint64_t key = static_cast<std::uint64_t>(fault.rule) |
                              std::uint64_t{static_cast<unsigned char>(fault.character)} << 8 |
                              static_cast<std::uint64_t>(fault.number) << 16;
    if (const auto kept = faultReasons_.find(key); kept != faultReasons_.end()) return kept->second;
    BatchMember member = ReasonMember(CommandLineReason(fault, years_));
    if (faultReasons_.size() >= kMostFaults) return unkept_ = std::move(member);
    return faultReasons_.emplace(key, std::move(member)).first->second;
}

// The reasons a line is not two fields are few and fixed.
const BatchMember& BatchCache::Reason(std::string_view splitReason) {
    for (const auto& [kept, member] : splitReasons_) {
        if (kept == splitReason) return member;
    }
    return splitReasons_.emplace_back(splitReason, ReasonMember(splitReason)).second;
}

const BatchMember& BatchCache::Result(const PairReading& result) {
    const std::size_t y = kYearMatchAt[static_cast<unsigned char>(result.YearMatch)];
    if (result.Score < kMinScore || result.Score > kMaxScore || y == kYearMatches.size())
        return unkept_ = ResultMember(result);
    std::optional<BatchMember>& kept =
        results_[static_cast<std::size_t>(result.Score - kMinScore) * kYearMatches.size() + y];
    if (!kept) kept = ResultMember({result.Score, kYearMatches[y]});
    return *kept;
}

const ScoreHistogram& BatchCache::PartnerScores(const PersonSigns& own) {
    if (histograms_.empty()) histograms_.resize(kDateIndexCount);
    std::optional<ScoreHistogram>& slot = histograms_[DateIndex(own.Date)];
    if (!slot) slot = ::PartnerScores(own, years_);
    return *slot;
}
