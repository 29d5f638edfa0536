#pragma once
// Acting on modal windows from inside their own loops, with a guard so a test cannot hang.

#include <QMessageBox>
#include <QString>
#include <QWidget>
#include <functional>

// Once the active modal window is up (and named `name`, unless that is empty), runs `act` on
// it from its own loop. After 5 s without it the test fails and every modal window is closed.
void WhenModal(const QString& name, std::function<void(QWidget&)> act);

// Presses a key in a window as the user would: on its focused control, or on the window.
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Clicks a dialog's control by id.
void ClickControl(QWidget& window, int id);
// Answers a message box with one of its standard buttons.
void Answer(QWidget& box, QMessageBox::StandardButton button);

// The dialog windows the test has not yet seen go, hidden ones included.
int DialogWindowsLeft();
