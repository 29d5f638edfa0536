#pragma once
// The dialog keys: Tab and Shift+Tab, Enter, Esc, Alt+F4 and the buttons' underlined letters.

class DialogWidget;
class QKeyEvent;

// True when the key was a dialog key and has been acted on.
bool HandleDialogKey(DialogWidget& dialog, const QKeyEvent& key);
