#include "tests/support/popup_wait.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <memory>
#include <set>

namespace {

constexpr int kGuardMilliseconds = 5000;
constexpr int kPollMilliseconds = 5;

std::set<QTimer*> pendingWaits;

void Finish(QTimer* timer) {
    timer->stop();
    timer->deleteLater();
    pendingWaits.erase(timer);
}

}  // namespace

void WhenPopup(std::function<void(QMenu&)> act) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    pendingWaits.insert(timer);
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu && menu->isVisible()) {
            Finish(timer);
            act(*menu);
            return;
        }
        if (clock->elapsed() < kGuardMilliseconds) return;
        Finish(timer);
        ADD_FAILURE() << "no popup menu came up";
    });
    timer->start(kPollMilliseconds);
}

int CancelPopupWaits() {
    const int count = static_cast<int>(pendingWaits.size());
    for (QTimer* timer : pendingWaits)
        delete timer;
    pendingWaits.clear();
    return count;
}

QStringList ItemsOf(const QMenu& menu) {
    QStringList items;
    for (const QAction* action : menu.actions())
        items << action->text() + "|" + action->shortcut().toString(QKeySequence::PortableText);
    return items;
}
