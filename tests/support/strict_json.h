#pragma once
// A strict JSON reader, for the tests and the fuzzers' judges: exactly one well-formed value,
// read into a tree whose strings are decoded and whose numbers keep the text they were written
// with.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct JsonMember;

struct JsonValue {
    enum class Kind { Null, Boolean, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;  // a number's value
    std::string text;   // a number as written, or a string's decoded UTF-8
    std::vector<JsonValue> items;
    std::vector<JsonMember> members;  // in the order written

    // The first member of that name, or null when there is none or this is no object.
    const JsonValue* Member(std::string_view name) const;
};

struct JsonMember {
    std::string name;
    JsonValue value;
};

// An object that names a member twice: both members kept in the tree, or no JSON at all.
enum class DuplicateMembers { Kept, Rejected };

// Objects, arrays, strings (escapes, surrogate pairs, well-formed UTF-8), numbers, true,
// false and null, with optional white space around tokens and nothing after the value.
std::optional<JsonValue> ParseStrictJson(std::string_view text,
                                         DuplicateMembers duplicates = DuplicateMembers::Rejected);
