#include "csv_oracle.h"

#include <algorithm>

namespace {

// A field from `i` to its end into `field`: the fault met, or empty. `i` ends at the comma or
// the line's end after it.
std::string_view QuotedField(std::string_view line, std::size_t& i, std::string& field) {
    for (++i;; ++i) {
        if (i == line.size()) return "a quoted field has no closing quote";
        if (line[i] != '"') {
            field += line[i];
        } else if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            ++i;
        } else {
            ++i;
            break;
        }
    }
    if (i < line.size() && line[i] != ',') return "text follows the closing quote of a field";
    return {};
}

std::string_view PlainField(std::string_view line, std::size_t& i, std::string& field) {
    for (; i < line.size() && line[i] != ','; ++i) {
        if (line[i] == '"') return "a quote stands inside a field that is not quoted";
        field += line[i];
    }
    return {};
}

// Text that is more than blanks, which for a tab-separated line are the spaces alone.
bool HoldsText(std::string_view part, std::string_view blanks) {
    return part.find_first_not_of(blanks) != std::string_view::npos;
}

// Whether `line` split at each `separator` has two parts or more that hold text.
bool SeparatedBy(std::string_view line, char separator, std::string_view blanks) {
    int parts = 0;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        parts += HoldsText(line.substr(start, end - start), blanks) ? 1 : 0;
        if (end == std::string_view::npos) return parts >= 2;
        start = end + 1;
    }
}

// Why a line of one field is not two: the manual words a blank line, and fields that another
// separator divides, apart; a quoted field is one field whatever it holds.
std::string_view OneFieldReason(std::string_view line) {
    if (line.find('"') == std::string_view::npos) {
        if (!HoldsText(line, " \t")) return "the line is blank";
        if (SeparatedBy(line, ';', " \t"))
            return "expected two fields separated by a comma, found fields separated by ';'";
        if (SeparatedBy(line, '\t', " "))
            return "expected two fields separated by a comma, found fields separated by a tab";
    }
    return "expected two fields separated by a comma, found one";
}

}  // namespace

CsvFields OracleSplitCsv(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    CsvFields f;
    std::size_t i = 0;
    for (int index = 0;; ++index) {
        if (index == 2) {
            f.reason = "expected two fields separated by a comma, found more";
            return f;
        }
        std::string& field = index == 0 ? f.first : f.second;
        const bool quoted = i < line.size() && line[i] == '"';
        f.reason = quoted ? QuotedField(line, i, field) : PlainField(line, i, field);
        if (!f.reason.empty()) return f;
        if (i == line.size()) {
            if (index == 0) f.reason = OneFieldReason(line);
            f.split = index == 1;
            return f;
        }
        ++i;  // the comma
    }
}

bool OracleReadsLikeHeader(std::string_view line) {
    const auto letter = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (std::any_of(line.begin(), line.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(',', start);
        const std::string_view part = line.substr(start, end - start);
        if (std::none_of(part.begin(), part.end(), letter)) return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}
