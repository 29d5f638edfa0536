#pragma once
// What the program prints for its reader, and what it says on standard error when a file or a
// stream fails it.

#include <string_view>

inline constexpr std::string_view kStandardOutputName = "standard output";

// Writes all of `text` to standard output; when that fails, says why on standard error
// ("cannot write standard output: ...") and returns false.
bool WriteStandardOutput(std::string_view text);

// "pairlore-cli: cannot read NAME: REASON" and "pairlore-cli: cannot write NAME: REASON".
void ReportCannotRead(std::string_view name, std::string_view reason);
void ReportCannotWrite(std::string_view name, std::string_view reason);
