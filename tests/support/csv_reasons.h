#pragma once
// The reasons a line is not the two fields of a record, as the manual words them, typed once
// for the tests of the record reader, --batch and --group.

#include <string_view>

inline constexpr std::string_view kOneFieldReason =
    "expected two fields separated by a comma, found one";
inline constexpr std::string_view kMoreFieldsReason =
    "expected two fields separated by a comma, found more";
inline constexpr std::string_view kBlankLineReason = "the line is blank";
inline constexpr std::string_view kSemicolonsReason =
    "expected two fields separated by a comma, found fields separated by ';'";
inline constexpr std::string_view kTabsReason =
    "expected two fields separated by a comma, found fields separated by a tab";
inline constexpr std::string_view kUnclosedQuoteReason = "a quoted field has no closing quote";
inline constexpr std::string_view kAfterQuoteReason = "text follows the closing quote of a field";
inline constexpr std::string_view kQuoteInsideReason =
    "a quote stands inside a field that is not quoted";
