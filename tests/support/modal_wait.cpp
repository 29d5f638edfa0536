#include "tests/support/modal_wait.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <memory>
#include <set>

namespace {

constexpr int kGuardMilliseconds = 5000;
constexpr int kPollMilliseconds = 2;

// The waits whose window has not come yet.
std::set<QTimer*> pendingWaits;

void Forget(QTimer* timer) {
    timer->stop();
    timer->deleteLater();
    pendingWaits.erase(timer);
}

}  // namespace

void WhenModal(const QString& name, std::function<void(QWidget&)> act) {
    WhenModal(QStringList{name}, std::move(act));
}

void WhenModal(const QStringList& names, std::function<void(QWidget&)> act) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    pendingWaits.insert(timer);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, names, act] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool found = modal && modal->isVisible() && names.contains(modal->objectName());
        if (!found && clock->elapsed() < kGuardMilliseconds) return;
        Forget(timer);
        if (found) {
            act(*modal);
            return;
        }
        ADD_FAILURE() << "no modal window " << names.join('/').toStdString() << " came up";
        CloseModalWindows();
    });
    timer->start(kPollMilliseconds);
}

int CancelModalWaits() {
    const int count = static_cast<int>(pendingWaits.size());
    for (QTimer* timer : pendingWaits)
        delete timer;
    pendingWaits.clear();
    return count;
}

void CloseModalWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal()) continue;
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box) {
            window->close();
        } else if (QAbstractButton* no = box->button(QMessageBox::No)) {
            no->click();
        } else {
            box->done(QMessageBox::Ok);
        }
    }
}
