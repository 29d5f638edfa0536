#pragma once
// Waiting for a window from inside the loop that shows it, with a guard so a test cannot hang.

#include <QTimer>
#include <QWidget>
#include <functional>
#include <set>

class GuardedWaits {
  public:
    // Asks `find` every `pollMilliseconds` from the running event loop. Once it gives a window
    // the wait ends and `act` runs on it; after 5 s without one, `timedOut` runs instead.
    void Start(int pollMilliseconds, std::function<QWidget*()> find,
               std::function<void(QWidget&)> act, std::function<void()> timedOut);
    // Drops the waits still pending and tells how many there were.
    int Cancel();

  private:
    void Finish(QTimer* timer);

    std::set<QTimer*> pending_;
};
