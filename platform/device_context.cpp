#include "platform/device_context.h"

#include "platform/system_font.h"

DeviceContext::DeviceContext(QSize clientSize)
    : clientSize_(clientSize),
      brushHandle_(StockObject(WHITE_BRUSH)),
      penHandle_(StockObject(BLACK_PEN)),
      brush_(*brushHandle_),
      pen_(*penHandle_),
      metrics_(PaintFont()) {}

DeviceContext::~DeviceContext() = default;

HGDIOBJ DeviceContext::SelectObject(HGDIOBJ object) {
    if (!object) return nullptr;
    HGDIOBJ& slot = object->kind == GdiKind::Brush ? brushHandle_ : penHandle_;
    GdiObject& state = object->kind == GdiKind::Brush ? brush_ : pen_;
    HGDIOBJ previous = slot;
    slot = object;
    state = *object;
    return previous;
}

COLORREF DeviceContext::SetBkColor(COLORREF color) {
    const COLORREF previous = bkColor_;
    bkColor_ = color & 0xffffff;
    return previous;
}

COLORREF DeviceContext::SetTextColor(COLORREF color) {
    const COLORREF previous = textColor_;
    textColor_ = color & 0xffffff;
    return previous;
}

DWORD DeviceContext::MoveTo(int x, int y) {
    const QPoint previous = position_;
    position_ = QPoint(x, y);
    return static_cast<DWORD>(static_cast<WORD>(previous.x())) |
           (static_cast<DWORD>(static_cast<WORD>(previous.y())) << 16);
}

DWORD DeviceContext::GetTextExtent(LPCSTR text, int count) {
    const int width = metrics_.horizontalAdvance(TextOf(text, count));
    return static_cast<DWORD>(static_cast<WORD>(width)) |
           (static_cast<DWORD>(static_cast<WORD>(metrics_.height())) << 16);
}

QString TextOf(LPCSTR text, int count) {
    if (!text || count <= 0) return {};
    return QString::fromUtf8(text, count);
}
