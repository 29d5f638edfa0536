#pragma once
// A window that shows a longer text for reading and copying.

#include "platform/windows_types.h"

// A modal window owned by `owner`, captioned `caption`: `text` (UTF-8) in a read-only,
// selectable field of fixed-width type that has the focus, and an OK button. Enter, Esc, OK
// and the close box end it. It opens as large as its whole text, without scroll bars where the
// screen has the room, and can be resized.
void ShowTextWindow(HWND owner, LPCSTR text, LPCSTR caption);
