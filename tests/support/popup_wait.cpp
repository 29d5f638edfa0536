#include "tests/support/popup_wait.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "tests/support/guarded_wait.h"

namespace {

constexpr int kPollMilliseconds = 5;

GuardedWaits popupWaits;

}  // namespace

void WhenPopup(std::function<void(QMenu&)> act) {
    popupWaits.Start(
        kPollMilliseconds,
        []() -> QWidget* {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            return menu && menu->isVisible() ? menu : nullptr;
        },
        [act](QWidget& menu) { act(static_cast<QMenu&>(menu)); },
        [] { ADD_FAILURE() << "no popup menu came up"; });
}

int CancelPopupWaits() {
    return popupWaits.Cancel();
}

QStringList ItemsOf(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions())
        items << action->text() + "|" + action->shortcut().toString(QKeySequence::PortableText);
    return items;
}

QStringList MarksOf(const QMenu& menu) {
    QStringList marks;
    for (const QAction* action : menu.actions()) {
        if (!action->isCheckable()) {
            marks << QString();
            continue;
        }
        marks << (action->isChecked() ? "[x]" : "[ ]");
    }
    return marks;
}
