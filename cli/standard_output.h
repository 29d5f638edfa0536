#pragma once
// What the program prints for its reader, and the report when that fails.

#include <string_view>

// Writes all of `text` to standard output; when that fails, says why on standard error
// ("cannot write standard output: ...") and returns false.
bool WriteStandardOutput(std::string_view text);
