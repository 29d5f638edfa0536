#include "cli/batch_explained.h"

#include <optional>
#include <vector>

#include "cli/batch.h"
#include "cli/explain.h"
#include "cli/json.h"
#include "cli/reading_json.h"

namespace {

constexpr std::size_t kYears = kLastTableYear - kFirstTableYear + 1;
constexpr std::size_t kDateSlots = kYears * 12 * 31;

std::size_t SlotOf(const BirthDate& d) {
    return ((static_cast<std::size_t>(d.Year - kFirstTableYear) * 12) + (d.Month - 1)) * 31 +
           (d.Day - 1);
}

const ScoreHistogram& HistogramFor(const PersonSigns& own) {
    static std::vector<std::optional<ScoreHistogram>> cache(kDateSlots);
    std::optional<ScoreHistogram>& slot = cache[SlotOf(own.Date)];
    if (!slot) slot = PartnerScores(own);
    return *slot;
}

void AppendHead(std::uint64_t lineNumber, std::string& out) {
    out += "{\"line\":";
    AppendJsonInt(static_cast<std::int64_t>(lineNumber), out);
    out += ',';
}

}  // namespace

bool AppendBatchLineExplained(std::string_view line, std::uint64_t lineNumber, std::string& out) {
    AppendHead(lineNumber, out);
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
    const ScoreRank rank = RankOf(HistogramFor(reading.person1), reading.result.Score);
    AppendExplainFields(reading, rank, out);
    out += "}\n";
    return true;
}
