#include "group_oracle.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "csv_oracle.h"
#include "reason_oracle.h"
#include "utf8_oracle.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The text as a rejected birthdate shows it: printable ASCII as it is but for a quote and a
// backslash, which take a backslash, and every other byte as \xHH.
std::string Shown(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'' || c == '\\') {
            shown += '\\';
            shown += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[byte >> 4];
            shown += kHex[byte & 0xFU];
        }
    }
    return shown;
}

long DaysSince1900(long month, long day, long year) {
    long days = 0;
    for (long y = 1900; y < year; ++y)
        days += y % 4 == 0 && y != 1900 ? 366 : 365;
    for (long m = 1; m < month; ++m)
        days += DaysInMonthOf(m, year);
    return days + day - 1;
}

bool Blank(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line.find_first_not_of(" \t") == std::string_view::npos;
}

// One line's person into `group`, or why it is none.
void ReadLine(std::string_view line, std::uint64_t number, OracleYears years, OracleGroup& group) {
    if (Blank(line)) return;
    const CsvFields fields = OracleSplitCsv(line);
    std::string reason;
    if (!fields.split) {
        reason = fields.reason;
    } else if (fields.first.empty()) {
        reason = "the name is empty";
    } else if (!OracleIsUtf8(fields.first)) {
        reason = "the name is not valid UTF-8";
    } else {
        const OracleDate date = JudgeCommandLineText(fields.second, years);
        if (date.verdict != OracleVerdict::Accepted) {
            reason =
                "birthdate '" + Shown(fields.second) + "': " + OracleReason(fields.second, years);
        } else {
            group.people.push_back({fields.first, fields.second,
                                    OracleSigns(date.month, date.day, date.year),
                                    DaysSince1900(date.month, date.day, date.year)});
        }
    }
    if (reason.empty()) return;
    // Without --header the first line is read as a person; one that reads like a header asks
    // whether --header was meant.
    if (number == 1 && OracleReadsLikeHeader(line)) reason += kOracleHeaderHint;
    group.bad.push_back({number, reason});
}

}  // namespace

OracleGroup OracleReadGroup(std::string_view file, bool header, OracleYears years) {
    OracleGroup group;
    if (file.starts_with(kByteOrderMark)) file.remove_prefix(kByteOrderMark.size());
    for (std::uint64_t number = 1; !file.empty(); ++number) {
        const auto end = file.find('\n');
        const std::string_view line = file.substr(0, end);
        file.remove_prefix(end == std::string_view::npos ? file.size() : end + 1);
        if (number > 1 || !header) ReadLine(line, number, years, group);
    }
    const std::size_t n = group.people.size();
    group.scores.assign(n, std::vector<int>(n, 0));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            if (i != j)
                group.scores[i][j] =
                    OracleRead(group.people[i].person, group.people[j].person).score;
        }
    }
    return group;
}

std::vector<OracleMatch> OracleBestMatches(const OracleGroup& group, std::size_t person,
                                           std::size_t top) {
    std::vector<std::tuple<int, long, std::size_t>> order;
    for (std::size_t other = 0; other < group.people.size(); ++other) {
        if (other == person) continue;
        order.emplace_back(-group.scores[person][other],
                           std::labs(group.people[person].day - group.people[other].day), other);
    }
    std::sort(order.begin(), order.end());
    std::vector<OracleMatch> best;
    for (std::size_t n = 0; n < std::min(top, order.size()); ++n)
        best.push_back({std::get<2>(order[n]), -std::get<0>(order[n])});
    return best;
}

std::vector<long long> OracleScoreCounts(const OracleGroup& group) {
    std::vector<long long> counts(7, 0);
    for (std::size_t i = 0; i < group.people.size(); ++i) {
        for (std::size_t j = i + 1; j < group.people.size(); ++j)
            ++counts[static_cast<std::size_t>(3 - group.scores[i][j])];
    }
    return counts;
}
