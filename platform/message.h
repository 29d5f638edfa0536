#pragma once
// The message record every handler receives.

#include "platform/windows_types.h"

struct TMessage {
    HWND Receiver = nullptr;
    WORD Message = 0;
    WORD WParam = 0;  // the control id, for a control's notification
    LONG LParam = 0;  // for a notification, its code in the high word
    LONG Result = 0;
};

inline constexpr WORD WM_PAINT = 0x000F;
inline constexpr WORD WM_COMMAND = 0x0111;

// Notification codes.
inline constexpr WORD BN_CLICKED = 0;
inline constexpr WORD EN_CHANGE = 0x0300;
