// Preloaded into a Qt program for start-up measurements: ends the process as soon as its first
// window has been painted and flushed to the screen. The programs measured carry no hook of
// their own.

#include <QCoreApplication>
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
        if (event->type() == QEvent::Paint && widget && widget->isWindow() && !armed_) {
            armed_ = true;
            // Queued, so that the painted picture reaches the screen first.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return false;
    }

  private:
    bool armed_ = false;
};

void InstallProbe() {
    QCoreApplication::instance()->installEventFilter(
        new FirstPaintExit(QCoreApplication::instance()));
}

}  // namespace

// Runs when the program constructs its application object.
Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
