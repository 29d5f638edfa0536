#include "platform/screen_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

int PlacedAlong(int start, int length, int areaStart, int areaLength) {
    // A length that fills or exceeds the area starts at its edge, which also keeps clamp's bounds
    // in order. Otherwise start 750 with length 100 in an area from 0 to 800 gives 700.
    if (length >= areaLength) return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

const QScreen* ScreenOf(const QWidget& window) {
    if (const QScreen* at = QGuiApplication::screenAt(window.geometry().center())) return at;
    if (const QScreen* own = window.screen()) return own;
    return QGuiApplication::primaryScreen();
}

// Places its window inside the screen on the first move after it shows with a frame: the
// window manager frames a window some time after it shows, moving it as it does.
class PlacedOnceFramed final : public QObject {
  public:
    explicit PlacedOnceFramed(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) deleteLater();
        if (event->type() != QEvent::Move || WindowFrame(window_).isNull()) return false;
        KeepInsideScreen(window_);
        deleteLater();
        window_.removeEventFilter(this);
        return false;
    }

  private:
    QWidget& window_;
};

}  // namespace

QMargins WindowFrame(const QWidget& window) {
    if (!window.isVisible()) return {};
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    // While the window manager takes a window in, the toolkit may tell for a moment of a frame
    // that does not hold the window (empty, or smaller than it): that is no frame known yet.
    if (margins.left() < 0 || margins.top() < 0 || margins.right() < 0 || margins.bottom() < 0)
        return {};
    return margins;
}

QRect PlacedInside(const QRect& frame, const QRect& area) {
    const int x = PlacedAlong(frame.x(), frame.width(), area.x(), area.width());
    const int y = PlacedAlong(frame.y(), frame.height(), area.y(), area.height());
    return QRect(QPoint(x, y), frame.size());
}

QMargins ExpectedFrame(const QWidget& window, const QWidget* owner) {
    const QMargins frame = WindowFrame(window);
    return frame.isNull() && owner ? WindowFrame(*owner) : frame;
}

QRect FreeAreaAround(const QWidget& window) {
    const QScreen* screen = ScreenOf(window);
    return screen ? screen->availableGeometry() : QRect();
}

void KeepInsideScreen(QWidget& window, const QWidget* owner) {
    const QRect area = FreeAreaAround(window);
    if (area.isEmpty() || !window.isWindow()) return;
    const QRect frame = window.geometry().marginsAdded(ExpectedFrame(window, owner));
    const QPoint shift = PlacedInside(frame, area).topLeft() - frame.topLeft();
    if (!shift.isNull()) window.move(window.pos() + shift);
}

void KeepShownWindowInsideScreen(QWidget& window) {
    KeepInsideScreen(window);
    if (WindowFrame(window).isNull()) new PlacedOnceFramed(window);
}
