#pragma once
// A strict JSON reader that only answers whether a text is exactly one well-formed value.

#include <string_view>

// Objects, arrays, strings (escapes, surrogate pairs, well-formed UTF-8), numbers, true,
// false and null, with optional white space around tokens and nothing after the value.
bool IsStrictJson(std::string_view text);
