#include "tests/support/user_input.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QWindow>
#include <QtTest/QTest>

#include "platform/qt_bridge.h"

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key, modifiers);
}

void OpenContextMenu(QWidget& window, MenuOpener opener, QPoint click) {
    switch (opener) {
        case MenuOpener::ShiftF10:
            PressKey(window, Qt::Key_F10, Qt::ShiftModifier);
            break;
        case MenuOpener::MenuKey:
            PressKey(window, Qt::Key_Menu);
            break;
        case MenuOpener::RightClick:
            // Through the window, as the desktop delivers it, so that the click becomes a
            // context menu request.
            QTest::mouseClick(window.windowHandle(), Qt::RightButton, Qt::NoModifier, click);
            break;
    }
}

void Click(QWidget& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(WindowOfWidget(&dialog), id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

void Answer(QWidget& box, QMessageBox::StandardButton button) {
    auto* messageBox = qobject_cast<QMessageBox*>(&box);
    ASSERT_NE(messageBox, nullptr) << "not a message box";
    QAbstractButton* answer = messageBox->button(button);
    ASSERT_NE(answer, nullptr) << "the box has no such button";
    answer->click();
}

int FocusedId(QWidget& dialog) {
    QWidget* focus = dialog.focusWidget();
    return focus ? ControlIdOf(focus) : 0;
}
