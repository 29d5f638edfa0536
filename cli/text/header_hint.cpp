#include "cli/text/header_hint.h"

void HeaderLook::Take(std::string_view text) {
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digit_ = true;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            partLettered_ = true;
        } else if (c == ',') {
            everyPartLettered_ &= partLettered_;
            partLettered_ = false;
        }
    }
}

bool LooksLikeHeader(std::string_view line) {
    HeaderLook look;
    look.Take(line);
    return look.Looks();
}
