#pragma once
// A paint target behind an HDC. The base keeps the drawing state every target shares; the
// targets draw (a painter on a window or an image) or record (the recorder).

#include <QFontMetrics>
#include <QPoint>
#include <QSize>
#include <QString>

#include "platform/gdi_objects.h"

class DeviceContext {
  public:
    explicit DeviceContext(QSize clientSize);
    virtual ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    QSize ClientSize() const { return clientSize_; }

    virtual HGDIOBJ SelectObject(HGDIOBJ object);
    virtual COLORREF SetBkColor(COLORREF color);
    virtual COLORREF SetTextColor(COLORREF color);
    virtual DWORD MoveTo(int x, int y);
    virtual DWORD GetTextExtent(LPCSTR text, int count);

    virtual BOOL Rectangle(int left, int top, int right, int bottom) = 0;
    virtual BOOL Ellipse(int left, int top, int right, int bottom) = 0;
    virtual BOOL Polygon(const POINT* points, int count) = 0;
    virtual BOOL LineTo(int x, int y) = 0;
    virtual BOOL TextOut(int x, int y, LPCSTR text, int count) = 0;

  protected:
    // The selected objects are copied, so drawing never reads a deleted one.
    const GdiObject& Brush() const { return brush_; }
    const GdiObject& Pen() const { return pen_; }
    COLORREF TextColor() const { return textColor_; }
    COLORREF BkColor() const { return bkColor_; }
    bool OpaqueText() const { return opaqueText_; }
    QPoint Position() const { return position_; }
    void SetPosition(QPoint position) { position_ = position; }
    const QFontMetrics& Metrics() const { return metrics_; }

  private:
    QSize clientSize_;
    HGDIOBJ brushHandle_;
    HGDIOBJ penHandle_;
    GdiObject brush_;
    GdiObject pen_;
    COLORREF textColor_ = RGB(0, 0, 0);
    COLORREF bkColor_ = RGB(255, 255, 255);
    bool opaqueText_ = true;
    QPoint position_;
    QFontMetrics metrics_;
};

QString TextOf(LPCSTR text, int count);
