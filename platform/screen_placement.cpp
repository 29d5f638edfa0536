#include "platform/screen_placement.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

int PlacedAlong(int start, int length, int areaStart, int areaLength) {
    if (length >= areaLength) return areaStart;
    return std::clamp(start, areaStart, areaStart + areaLength - length);
}

const QScreen* ScreenOf(const QWidget& window) {
    if (const QScreen* at = QGuiApplication::screenAt(window.geometry().center())) return at;
    if (const QScreen* own = window.screen()) return own;
    return QGuiApplication::primaryScreen();
}

}  // namespace

QMargins WindowFrame(const QWidget& window) {
    if (!window.isVisible()) return {};
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return QMargins(client.left() - frame.left(), client.top() - frame.top(),
                    frame.right() - client.right(), frame.bottom() - client.bottom());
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
