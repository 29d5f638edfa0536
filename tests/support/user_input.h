#pragma once
// Keys and clicks as the user gives them, on the platform's windows and message boxes.

#include <QMessageBox>
#include <QPoint>
#include <QWidget>

// A key on the window's focused control, or on the window.
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The ways the user asks a window for its context menu.
enum class MenuOpener { ShiftF10, MenuKey, RightClick };
// Asks `window` for its context menu; a right click goes to `click` in the window.
void OpenContextMenu(QWidget& window, MenuOpener opener, QPoint click);
// A mouse click on a dialog's button, found by its control id.
void Click(QWidget& dialog, int id);
// Answers a message box with one of its standard buttons.
void Answer(QWidget& box, QMessageBox::StandardButton button);
// The id of the dialog's control that has the focus; 0 when none has it.
int FocusedId(QWidget& dialog);
