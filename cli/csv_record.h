#pragma once
// A line of CSV holding two fields, as RFC 4180 writes them: a field may stand in double
// quotes, inside which a comma is text and "" is one quote.

#include <string>
#include <string_view>

struct CsvPair {
    std::string_view first;
    std::string_view second;
};

// Splits one line (given without its '\n'; a trailing CR is dropped) into its two fields.
// An unquoted field is given as it stands; a quoted one without its quotes and with each ""
// made one quote, kept in the reader. False, with the reason in words, when the line is not
// two fields; the fields stay valid until the next Split.
class CsvPairReader {
  public:
    bool Split(std::string_view line, CsvPair& fields, std::string_view& reason);

  private:
    bool Field(std::string_view& rest, std::string& unquoted, std::string_view& field,
               std::string_view& reason);

    std::string first_;
    std::string second_;
};
