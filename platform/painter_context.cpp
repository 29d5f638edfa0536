#include "platform/painter_context.h"

#include <QWidget>

#include "platform/qt_colour.h"
#include "platform/system_font.h"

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
    const ShapePixels shape = EllipsePixels(left, top, right, bottom);
    if (Scale() == 1) {
        Draw(shape);
    } else {
        DrawAtScreenPixels(EllipsePixels(Fine(left), Fine(top), Fine(right), Fine(bottom)), shape);
    }
    return TRUE;
}

BOOL PainterContext::Polygon(const POINT* points, int count) {
    if (!points || count < 2) return FALSE;
    const ShapePixels shape = PolygonPixels(points, count);
    if (Scale() == 1) {
        Draw(shape);
        return TRUE;
    }
    std::vector<POINT> fine(points, points + count);
    for (POINT& point : fine)
        point = {Fine(point.x), Fine(point.y)};
    DrawAtScreenPixels(PolygonPixels(fine.data(), count), shape);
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
                          QtColour(BkColor()));
    }
    painter_.setPen(QtColour(TextColor()));
    painter_.drawText(QPoint(x, y + metrics.ascent()), line);
    return TRUE;
}

void PainterContext::Fill(const std::vector<PixelRun>& runs, COLORREF color) {
    const QColor fill = QtColour(color);
    for (const PixelRun& run : runs)
        painter_.fillRect(run.x, run.y, run.width, run.height, fill);
}

qreal PainterContext::Scale() const {
    return painter_.device()->devicePixelRatio();
}

int PainterContext::Fine(int coordinate) const {
    return qRound(coordinate * Scale());
}

void PainterContext::DrawAtScreenPixels(const ShapePixels& fine, const ShapePixels& shape) {
    if (!Brush().isNull) {
        painter_.save();
        painter_.scale(1 / Scale(), 1 / Scale());
        Fill(fine.area, Brush().color);
        painter_.restore();
    }
    if (!Pen().isNull) Fill(shape.outline, Pen().color);
}

void PainterContext::Draw(const ShapePixels& shape) {
    if (!Brush().isNull) Fill(shape.area, Brush().color);
    if (!Pen().isNull) Fill(shape.outline, Pen().color);
}

WindowContext::WindowContext(QWidget& window, QSize clientSize, QPoint shown)
    : PainterContext(window, clientSize) {
    Painter().translate(-shown);
}

ImageHolder::ImageHolder(QSize size, qreal scale)
    : image((QSizeF(size) * scale).toSize(), QImage::Format_RGB32) {
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
}

ImageContext::ImageContext(QSize size, qreal scale)
    : ImageHolder(size, scale), PainterContext(image, size) {}

QImage ImageContext::TakeImage() {
    Painter().end();
    return image;
}
