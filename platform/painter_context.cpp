#include "platform/painter_context.h"

#include <QWidget>

#include "platform/system_font.h"

namespace {

QColor ColorOf(COLORREF color) {
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

}  // namespace

PainterContext::PainterContext(QPaintDevice& device, QSize clientSize)
    : DeviceContext(clientSize), painter_(&device) {
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.setRenderHint(QPainter::TextAntialiasing, false);
    painter_.setFont(PaintFont());
}

PainterContext::~PainterContext() = default;

BOOL PainterContext::Rectangle(int left, int top, int right, int bottom) {
    Draw(RectanglePixels(left, top, right, bottom));
    return TRUE;
}

BOOL PainterContext::Ellipse(int left, int top, int right, int bottom) {
    Draw(EllipsePixels(left, top, right, bottom));
    return TRUE;
}

BOOL PainterContext::Polygon(const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    Draw(PolygonPixels(points, count));
    return TRUE;
}

BOOL PainterContext::LineTo(int x, int y) {
    const QPoint from = Position();
    if (!Pen().isNull) Fill(LinePixels(from.x(), from.y(), x, y), Pen().color);
    SetPosition(QPoint(x, y));
    return TRUE;
}

BOOL PainterContext::TextOut(int x, int y, LPCSTR text, int count) {
    const QString line = TextOf(text, count);
    const QFontMetrics& metrics = Metrics();
    if (OpaqueText()) {
        painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(line), metrics.height()),
                          ColorOf(BkColor()));
    }
    painter_.setPen(ColorOf(TextColor()));
    painter_.drawText(QPoint(x, y + metrics.ascent()), line);
    return TRUE;
}

void PainterContext::Fill(const std::vector<PixelRun>& runs, COLORREF color) {
    const QColor fill = ColorOf(color);
    for (const PixelRun& run : runs)
        painter_.fillRect(run.x, run.y, run.width, run.height, fill);
}

void PainterContext::Draw(const ShapePixels& shape) {
    if (!Brush().isNull) Fill(shape.area, Brush().color);
    if (!Pen().isNull) Fill(shape.outline, Pen().color);
}

WindowContext::WindowContext(QWidget& window) : PainterContext(window, window.size()) {}

ImageHolder::ImageHolder(QSize size) : image(size, QImage::Format_RGB32) {
    image.fill(Qt::white);
}

ImageContext::ImageContext(QSize size) : ImageHolder(size), PainterContext(image, size) {}

QImage ImageContext::TakeImage() {
    Painter().end();
    return image;
}
