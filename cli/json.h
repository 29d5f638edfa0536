#pragma once
// Small helpers that append JSON values to a string without allocating per call.

#include <cstdint>
#include <string>
#include <string_view>

// A JSON string literal; control characters, quotes and backslashes are escaped, and any
// byte that does not belong to well-formed UTF-8 becomes U+FFFD.
void AppendJsonString(std::string_view text, std::string& out);

void AppendJsonInt(std::int64_t value, std::string& out);

// 'c' and 'i' as one-letter strings, anything else as null.
void AppendJsonVerdictChar(char verdict, std::string& out);
