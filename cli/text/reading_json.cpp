#include "cli/text/reading_json.h"

#include "cli/text/json.h"
#include "reading/verdict.h"

void AppendResultFields(const PairReading& result, std::string& out) {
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

void AppendErrorField(std::string_view message, std::string& out) {
    out += "\"error\":";
    AppendJsonString(message, out);
}

void AppendReasonField(std::string_view reason, std::string& out) {
    out += ",\"reason\":";
    AppendJsonString(reason, out);
}
