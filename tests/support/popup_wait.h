#pragma once
// Acting on a popup menu from inside its own loop, with a guard so a test cannot hang.

#include <QMenu>
#include <functional>

// Once a popup menu is open, runs `act` on it. After 5 s without one the test fails.
void WhenPopup(std::function<void(QMenu&)> act);
// Drops the waits whose menu never came and tells how many there were.
int CancelPopupWaits();

// The items as the menu shows them: "text|shortcut".
QStringList ItemsOf(const QMenu& menu);
// The items' check marks as the menu shows them: "[x]" checked, "[ ]" checkable but unchecked,
// "" for an item without one.
QStringList MarksOf(const QMenu& menu);
