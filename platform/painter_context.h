#pragma once
// Device contexts that draw with a QPainter: on a window during its paint event, or on an
// image of their own.

#include <QImage>
#include <QPainter>
#include <vector>

#include "platform/device_context.h"
#include "platform/gdi_raster.h"

class PainterContext : public DeviceContext {
  public:
    BOOL Rectangle(int left, int top, int right, int bottom) override;
    BOOL Ellipse(int left, int top, int right, int bottom) override;
    BOOL Polygon(const POINT* points, int count) override;
    BOOL LineTo(int x, int y) override;
    BOOL TextOut(int x, int y, LPCSTR text, int count) override;

  protected:
    PainterContext(QPaintDevice& device, QSize clientSize);
    ~PainterContext() override;
    QPainter& Painter() { return painter_; }

  private:
    // Device pixels to a client-area pixel: above 1 on a scaled screen.
    qreal Scale() const;
    int Fine(int coordinate) const;
    void Fill(const std::vector<PixelRun>& runs, COLORREF color);
    void Draw(const ShapePixels& shape);
    // A curved or slanted shape's area in device pixels, where the screen has more of them than
    // the client area, so that its edges are as fine as the screen's; its outline, as every
    // line, at the client area's pixels.
    void DrawAtScreenPixels(const ShapePixels& fine, const ShapePixels& shape);

    QPainter painter_;
};

// Paints the client area of `clientSize` on `window`, whose view of it starts at `shown`.
class WindowContext final : public PainterContext {
  public:
    WindowContext(QWidget& window, QSize clientSize, QPoint shown);
};

// Holds the image of an ImageContext, so that it exists before the painter drawing on it.
struct ImageHolder {
    ImageHolder(QSize size, qreal scale);
    QImage image;
};

class ImageContext final : private ImageHolder, public PainterContext {
  public:
    // The image starts white; it has `scale` device pixels to a pixel of `size`.
    explicit ImageContext(QSize size, qreal scale = 1);
    // Ends the painting and hands over the picture.
    QImage TakeImage();
};
