#include "platform/captioned_picture.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/device_context.h"
#include "platform/paint_image.h"
#include "platform/system_font.h"
#include "platform/window_handle.h"

namespace {

// The band's margin around its lines, in pixels.
constexpr int kCaptionMargin = 8;

// The colours the window's own face is drawn in: its background and its text.
QPalette PaletteOf(TWindowsObject& window) {
    const QWidget* widget = WindowWidget(window.HWindow);
    return widget != nullptr ? widget->palette() : QPalette();
}

void PaintBand(QImage& image, int top, const std::vector<std::string>& caption,
               const QPalette& palette) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    const QFont font = PaintFont();
    const QFontMetrics metrics(font);
    painter.setFont(font);
    painter.fillRect(0, top, image.width(), image.height() - top, palette.color(QPalette::Window));
    painter.setPen(palette.color(QPalette::WindowText));
    int y = top + kCaptionMargin;
    for (const std::string& line : caption) {
        const QString text = TextOf(line.data(), static_cast<int>(line.size()));
        const int x = (image.width() - metrics.horizontalAdvance(text)) / 2;
        painter.drawText(QPoint(x, y + metrics.ascent()), text);
        y += metrics.height();
    }
}

QImage RenderCaptionedImage(TWindowsObject& window, const std::vector<std::string>& caption) {
    QImage picture = RenderPaintImage(window);
    if (picture.isNull() || caption.empty()) return picture;
    const int lineHeight = QFontMetrics(PaintFont()).height();
    const int bandHeight = 2 * kCaptionMargin + lineHeight * static_cast<int>(caption.size());
    QImage captioned(picture.width(), picture.height() + bandHeight, picture.format());
    {
        QPainter painter(&captioned);
        painter.drawImage(0, 0, picture);
    }
    PaintBand(captioned, picture.height(), caption, PaletteOf(window));
    return captioned;
}

}  // namespace

std::string RenderCaptionedPng(TWindowsObject& window, const std::vector<std::string>& caption) {
    return PngOf(RenderCaptionedImage(window, caption));
}
