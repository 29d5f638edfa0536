/*
 * Counts the top-level DialogWidget windows that still exist, once pending deleteLater requests
 * have been carried out.
 */
#include "dialog_windows.h"

#include <QApplication>

#include "platform/dialog_widget.h"

int DialogWindowsLeft() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<DialogWidget*>(window)) ++count;
    }
    return count;
}
