#pragma once
// What a batch works out once and keeps for the lines after: the members that many answers
// share, as written, and the partner scores of each own date for --explain's rank. Each batch
// has its own, for its one range of years, so that no answer depends on another batch's lines.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cli/text/padded_text.h"
#include "reading/date_fault.h"
#include "reading/date_rules.h"
#include "reading/pair_rules.h"
#include "reading/partner_rank.h"
#include "reading/person_signs.h"
#include "reading/score_scale.h"
#include "reading/year_range.h"

// A member as written, and again padded to a fixed size when it fits.
struct BatchMember {
    std::string text;
    PaddedText padded;

    explicit BatchMember(std::string written = {}) : text(std::move(written)), padded(text) {}
};

class BatchCache {
  public:
    explicit BatchCache(YearRange years);

    YearRange Years() const { return years_; }

    // "error" with the entry dialog's message for `check`; empty for Accepted.
    const BatchMember& Error(EntryCheck check) const;
    // The same for a line that is not two fields.
    const BatchMember& NotTwoFields() const { return notTwoFields_; }
    // ,"reason" with a fault of a birthdate of the command line in words. The lines of a batch
    // break few rules between them: past kMostFaults kept, the rest are written each time, and
    // such a one stands only until the next call.
    const BatchMember& Reason(const DateFault& fault);
    // ,"reason" with why a line is not two fields.
    const BatchMember& Reason(std::string_view splitReason);
    // "score", "year_match", "verdict" and "verdict_text" of an accepted reading, written once
    // for each result. A result no reading gives is written each time, and stands only until
    // the next call.
    const BatchMember& Result(const PairReading& result);
    // The scores of `own` with every partner of the years: worked out once for each own date,
    // as ranking a date means a reading with every partner.
    const ScoreHistogram& PartnerScores(const PersonSigns& own);

  private:
    static constexpr std::size_t kMostFaults = 4096;

    YearRange years_;
    std::array<BatchMember, 5> errors_;
    BatchMember notTwoFields_;
    std::unordered_map<std::uint64_t, BatchMember> faultReasons_;
    std::vector<std::pair<std::string, BatchMember>> splitReasons_;
    // Each score with each lunar-year verdict, written when a line first gives it.
    std::array<std::optional<BatchMember>, std::size_t{kScoreCount} * 3> results_;
    BatchMember unkept_;
    std::vector<std::optional<ScoreHistogram>> histograms_;  // by date, from the first asked
};
