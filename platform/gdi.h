#pragma once
// Drawing calls with exact pixel rules: a rectangle or ellipse covers its box without the
// right and bottom edge, the pen draws inside it; a line leaves out its last point.

#include "platform/windows_types.h"

HBRUSH CreateSolidBrush(COLORREF color);
// A solid pen one pixel wide (`width` 0 or 1); null for any other style or width.
HPEN CreatePen(int style, int width, COLORREF color);
HGDIOBJ GetStockObject(int index);
HGDIOBJ SelectObject(HDC dc, HGDIOBJ object);  // returns what was selected before
BOOL DeleteObject(HGDIOBJ object);             // stock objects are never deleted

BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
BOOL Polygon(HDC dc, const POINT* points, int count);
DWORD MoveTo(HDC dc, int x, int y);  // the old position, x in the low word
BOOL LineTo(HDC dc, int x, int y);

COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF SetTextColor(HDC dc, COLORREF color);
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int count);
DWORD GetTextExtent(HDC dc, LPCSTR text, int count);  // width in the low word, height high

// How many brushes and pens made by CreateSolidBrush and CreatePen are still alive, for leak
// checks.
int LiveGdiObjectCount();
