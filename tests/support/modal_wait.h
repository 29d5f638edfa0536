#pragma once
// Acting on modal windows from inside their own loops, with a guard so a test cannot hang.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

// Once the active modal window is named `name` (a template name, or "MessageBox"), runs `act`
// on it from its own loop. After 5 s without it the test fails and every modal window is
// closed.
void WhenModal(const QString& name, std::function<void(QWidget&)> act);
// The same, for whichever of `names` comes first.
void WhenModal(const QStringList& names, std::function<void(QWidget&)> act);

// Drops the waits whose window has not come and tells how many there were.
int CancelModalWaits();
// Ends every modal window that is open: message boxes with No or OK, dialogs by closing them.
void CloseModalWindows();
