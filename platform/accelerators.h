#pragma once
// A dialog's accelerator keys: the table named like its template turns a key into a command.

class DialogWidget;
class QKeyEvent;

// True when the key is one of the dialog's accelerators and its command has been sent.
bool TranslateAccelerator(DialogWidget& dialog, const QKeyEvent& key);
