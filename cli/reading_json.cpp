#include "cli/reading_json.h"

#include "cli/json.h"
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
    out += ']';
}

void AppendErrorField(std::string_view message, std::string& out) {
    out += "\"error\":";
    AppendJsonString(message, out);
}
