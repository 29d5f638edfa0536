/*
 * Lets a test act on a modal window while the call that opened it is still blocking. WhenModal
 * starts a polling timer and returns at once, so it has to come before that call; the timer then
 * fires in the modal window's own event loop and passes the window to the callback. The callback
 * can use the helpers for keys, clicks and answers, which normally end that loop.
 */
#include "modal.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QtTest/QTest>
#include <memory>

#include "platform/dialog_widget.h"

namespace {

constexpr int kGuardMilliseconds = 5000;
constexpr int kPollMilliseconds = 5;

void CloseModalWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal()) continue;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            // QMessageBox ignores close() when it has no escape button, as with a plain Yes/No
            // box, so it is ended through done().
            box->done(QMessageBox::No);
        } else {
            window->close();
        }
    }
}

}  // namespace

void WhenModal(const QString& name, std::function<void(QWidget&)> act) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [timer, clock, name, act] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && (name.isEmpty() || modal->objectName() == name)) {
            // Stopped before act runs, because act may spin the event loop and a further tick
            // would call it again. The timer is deleted later, as this code runs inside its own
            // signal.
            timer->stop();
            timer->deleteLater();
            act(*modal);
            return;
        }
        if (clock->elapsed() < kGuardMilliseconds) return;
        timer->stop();
        timer->deleteLater();
        ADD_FAILURE() << "no modal window " << name.toStdString() << " came up";
        CloseModalWindows();
    });
    timer->start(kPollMilliseconds);
}

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key, modifiers);
}

void ClickControl(QWidget& window, int id) {
    auto* button = window.findChild<QAbstractButton*>(QStringLiteral("ctl_%1").arg(id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    button->click();
}

void Answer(QWidget& box, QMessageBox::StandardButton button) {
    auto* messageBox = qobject_cast<QMessageBox*>(&box);
    ASSERT_NE(messageBox, nullptr);
    QAbstractButton* answer = messageBox->button(button);
    ASSERT_NE(answer, nullptr);
    answer->click();
}

int DialogWindowsLeft() {
    // Windows released with deleteLater still exist until this event is delivered and would be
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<DialogWidget*>(window)) ++count;
    }
    return count;
}
