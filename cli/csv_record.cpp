#include "cli/csv_record.h"

#include <algorithm>

namespace {

constexpr std::string_view kOneField = "expected two fields separated by a comma, found one";
constexpr std::string_view kMoreFields = "expected two fields separated by a comma, found more";
constexpr std::string_view kUnclosed = "a quoted field has no closing quote";
constexpr std::string_view kAfterQuote = "text follows the closing quote of a field";

}  // namespace

bool CsvPairReader::Split(std::string_view line, CsvPair& fields, std::string_view& reason) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Most lines hold no quote at all: two plain fields either side of the one comma.
    if (line.find('"') == std::string_view::npos) {
        const auto comma = line.find(',');
        if (comma == std::string_view::npos) return reason = kOneField, false;
        if (line.find(',', comma + 1) != std::string_view::npos) return reason = kMoreFields, false;
        fields = {line.substr(0, comma), line.substr(comma + 1)};
        return true;
    }
    std::string_view rest = line;
    if (!Field(rest, first_, fields.first, reason)) return false;
    if (rest.empty()) return reason = kOneField, false;
    rest.remove_prefix(1);  // the comma
    if (!Field(rest, second_, fields.second, reason)) return false;
    if (!rest.empty()) return reason = kMoreFields, false;
    return true;
}

// Takes one field off the front of `rest`, leaving `rest` at the comma after it or empty.
bool CsvPairReader::Field(std::string_view& rest, std::string& unquoted, std::string_view& field,
                          std::string_view& reason) {
    if (rest.empty() || rest.front() != '"') {
        const auto end = std::min(rest.find(','), rest.size());
        field = rest.substr(0, end);
        rest.remove_prefix(end);
        if (field.find('"') != std::string_view::npos)
            return reason = "a quote stands inside a field that is not quoted", false;
        return true;
    }
    unquoted.clear();
    std::size_t at = 1;
    for (;;) {
        const auto quote = rest.find('"', at);
        if (quote == std::string_view::npos) return reason = kUnclosed, false;
        unquoted.append(rest.substr(at, quote - at));
        if (quote + 1 < rest.size() && rest[quote + 1] == '"') {
            unquoted += '"';
            at = quote + 2;
            continue;
        }
        rest.remove_prefix(quote + 1);
        break;
    }
    if (!rest.empty() && rest.front() != ',') return reason = kAfterQuote, false;
    field = unquoted;
    return true;
}
