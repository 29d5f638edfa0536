#pragma once
// A small strict JSON reader for checking what pairlore-cli prints: RFC 8259 grammar,
// well-formed UTF-8 only, no raw control characters in strings.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;  // String: the decoded text (UTF-8)
    std::vector<JsonValue> items;
    std::map<std::string, JsonValue> members;

    const JsonValue* Find(const std::string& name) const {
        const auto it = members.find(name);
        return it == members.end() ? nullptr : &it->second;
    }
};

// The value when `text` is exactly one JSON value (surrounding white space allowed).
std::optional<JsonValue> ParseJson(std::string_view text);
