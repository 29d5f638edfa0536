/*
 * Drawing calls go straight to the device context they are given; a null context yields zero,
 * FALSE or null. The calls that make, fetch or delete objects have no context, so they work on the
 * shared object store and enter themselves in the active recording when there is one.
 */
#include "platform/gdi.h"

#include "platform/device_context.h"
#include "platform/gdi_objects.h"
#include "platform/recording_context.h"

HBRUSH CreateSolidBrush(COLORREF color) {
    HBRUSH brush = NewSolidBrush(color);
    if (RecordingContext* recording = ActiveRecording()) {
        // The brush is made first, because its id is the result to be recorded.
        recording->Record("CreateSolidBrush", {static_cast<long>(color)}, recording->IdOf(brush));
    }
    return brush;
}

HPEN CreatePen(int style, int width, COLORREF color) {
    // Widths 0 and 1 give the same pen. A refused request is still recorded, with the id of a null
    // handle as its result.
    HPEN pen = style == PS_SOLID && (width == 0 || width == 1) ? NewSolidPen(color) : nullptr;
    if (RecordingContext* recording = ActiveRecording()) {
        recording->Record("CreatePen", {style, width, static_cast<long>(color)},
                          recording->IdOf(pen));
    }
    return pen;
}

HGDIOBJ GetStockObject(int index) {
    HGDIOBJ object = StockObject(index);
    if (RecordingContext* recording = ActiveRecording()) {
        recording->Record("GetStockObject", {index}, recording->IdOf(object));
    }
    return object;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
    return dc ? dc->SelectObject(object) : nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
    RecordingContext* recording = ActiveRecording();
    // Taken while the object still exists, since the call is recorded only after the deletion.
    const long id = recording ? recording->IdOf(object) : 0;
    const BOOL result = DisposeObject(object) ? TRUE : FALSE;
    if (recording) {
        recording->Record("DeleteObject", {id}, result);
        // The freed address may come back for a new object, which must not pass for this one.
        recording->Forget(object);
    }
    return result;
}

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom) {
    return dc ? dc->Rectangle(left, top, right, bottom) : FALSE;
}

BOOL Ellipse(HDC dc, int left, int top, int right, int bottom) {
    return dc ? dc->Ellipse(left, top, right, bottom) : FALSE;
}

BOOL Polygon(HDC dc, const POINT* points, int count) {
    return dc ? dc->Polygon(points, count) : FALSE;
}

DWORD MoveTo(HDC dc, int x, int y) {
    // The 0 for a null context looks the same as an old position of (0, 0).
    return dc ? dc->MoveTo(x, y) : 0;
}

BOOL LineTo(HDC dc, int x, int y) {
    return dc ? dc->LineTo(x, y) : FALSE;
}

COLORREF SetBkColor(HDC dc, COLORREF color) {
    return dc ? dc->SetBkColor(color) : 0;
}

COLORREF SetTextColor(HDC dc, COLORREF color) {
    return dc ? dc->SetTextColor(color) : 0;
}

BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count) {
    return dc ? dc->TextOut(x, y, text, count) : FALSE;
}

DWORD GetTextExtent(HDC dc, LPCSTR text, int count) {
    return dc ? dc->GetTextExtent(text, count) : 0;
}

int LiveGdiObjectCount() {
    return MadeObjectCount();
}
