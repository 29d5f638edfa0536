#pragma once
// What a window tells the user in passing: the tip its own face shows when the pointer rests on
// it, and a short notice that goes by itself.

#include "platform/windows_types.h"

// The tip shown where the pointer rests on the window's own face; its controls show none of it.
void SetWindowTip(HWND window, LPCSTR text);
// A short notice, as a tip at the window's face, that goes by itself after `milliseconds`; it
// is told to assistive technology as it appears, so that a screen reader speaks it.
void ShowPassingNotice(HWND window, LPCSTR text, int milliseconds);
