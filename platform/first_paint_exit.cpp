/*
 * An event filter on the whole application waits for the first paint of a top-level window and
 * then queues the end of the process.
 */
#include "platform/first_paint_exit.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

namespace {

class FirstPaintExit final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // Paints of child widgets do not count, and armed_ keeps later paints from queuing another
        // exit.
        if (event->type() == QEvent::Paint && widget && widget->isWindow() && !armed_) {
            armed_ = true;
            // Queued, so that the painted picture is flushed to the screen first.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        // The paint must still reach the window, so no event is held back.
        return false;
    }

  private:
    bool armed_ = false;
};

}  // namespace

void ExitAfterFirstPaintIfAsked(QApplication& application) {
    if (!qEnvironmentVariableIsSet("PAIRLORE_EXIT_AFTER_FIRST_PAINT")) return;
    application.installEventFilter(new FirstPaintExit(&application));
}
