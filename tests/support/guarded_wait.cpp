#include "tests/support/guarded_wait.h"

#include <QElapsedTimer>
#include <memory>

namespace {

constexpr int kGuardMilliseconds = 5000;

}  // namespace

void GuardedWaits::Start(int pollMilliseconds, std::function<QWidget*()> find,
                         std::function<void(QWidget&)> act, std::function<void()> timedOut) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    pending_.insert(timer);
    QObject::connect(timer, &QTimer::timeout, [this, timer, clock, find, act, timedOut] {
        QWidget* window = find();
        if (!window && clock->elapsed() < kGuardMilliseconds) return;
        Finish(timer);
        if (window) {
            act(*window);
        } else {
            timedOut();
        }
    });
    timer->start(pollMilliseconds);
}

int GuardedWaits::Cancel() {
    const int count = static_cast<int>(pending_.size());
    for (QTimer* timer : pending_)
        delete timer;
    pending_.clear();
    return count;
}

void GuardedWaits::Finish(QTimer* timer) {
    timer->stop();
    timer->deleteLater();
    pending_.erase(timer);
}
