#include "reading/one_field_reason.h"

namespace {

// `c` goes on with `s`, the look for kSeparator; `blank` when `c` is a blank of its fields.
template <char kSeparator>
void Step(char c, bool blank, auto& s) {
    if (c == kSeparator) {
        s.separator = s.text;
    } else if (!blank) {
        s.found |= s.separator;
        s.text = true;
    }
}

}  // namespace

void OneFieldLook::Take(std::string_view text) {
    // Once ';' is found, nothing that follows changes the reason.
    for (const char c : text) {
        if (semicolon_.found) return;
        const bool space = c == ' ';
        blank_ &= space || c == '\t';
        Step<';'>(c, space || c == '\t', semicolon_);
        Step<'\t'>(c, space, tab_);
    }
}

std::string_view OneFieldLook::Reason() const {
    if (blank_) return kBlankLine;
    if (semicolon_.found) return kSemicolonFields;
    if (tab_.found) return kTabFields;
    return kOneField;
}

std::string_view OneFieldReason(std::string_view line) {
    OneFieldLook look;
    look.Take(line);
    return look.Reason();
}
