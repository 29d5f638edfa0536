#pragma once
// A line of two fields as RFC 4180 reads it, a character at a time, for the judges of --batch
// and --group: one trailing CR goes; a field that begins with a quote runs to the quote that is
// not doubled, and must end there; in any other field a quote is wrong. The first fault met is
// the one named, in the manual's words, a blank line and fields separated by ';' or a tab among
// them.

#include <string>
#include <string_view>

struct CsvFields {
    bool split = false;
    std::string_view reason;  // when not split: what is wrong with the line as CSV
    std::string first;
    std::string second;
};

CsvFields OracleSplitCsv(std::string_view line);

// What a refused first line ends with when it reads like a header that --header was meant for:
// no digit, and a letter in each of its parts between commas.
inline constexpr std::string_view kOracleHeaderHint = "; did you mean --header?";
bool OracleReadsLikeHeader(std::string_view line);
