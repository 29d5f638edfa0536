#pragma once
// The desktop's clipboard.

#include <string_view>

// Replaces what the clipboard holds with `text` (UTF-8) and, when `png` is not empty, a picture
// in the PNG format, offered together so that each application takes the one it understands.
void SetClipboardContent(std::string_view text, std::string_view png);
