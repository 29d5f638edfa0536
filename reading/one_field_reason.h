#pragma once
// Why a line of CSV with neither a comma nor a quote is not two fields: it is blank, its fields
// are separated by ';' or by a tab, as some spreadsheets write them, or it is one field.

#include <string_view>

inline constexpr std::string_view kOneField = "expected two fields separated by a comma, found one";
inline constexpr std::string_view kBlankLine = "the line is blank";
inline constexpr std::string_view kSemicolonFields =
    "expected two fields separated by a comma, found fields separated by ';'";
inline constexpr std::string_view kTabFields =
    "expected two fields separated by a comma, found fields separated by a tab";

// Looks at such a line as it comes, in pieces of any size. A line is blank when it holds nothing
// but spaces and tabs; a separator stands between fields when text other than blanks comes
// both before and after it (for a tab, text other than spaces).
class OneFieldLook {
  public:
    void Take(std::string_view text);
    std::string_view Reason() const;

  private:
    // Text seen, then a separator after it, then text after that.
    struct Separated {
        bool text = false;
        bool separator = false;
        bool found = false;
    };

    bool blank_ = true;
    Separated semicolon_;
    Separated tab_;
};

// The reason for a whole line with neither a comma nor a quote.
std::string_view OneFieldReason(std::string_view line);
