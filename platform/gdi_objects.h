#pragma once
// Brushes and pens: the stock ones, and those made by CreateSolidBrush and CreatePen.

#include "platform/windows_types.h"

enum class GdiKind { Brush, Pen };

struct GdiObject {
    GdiKind kind;
    bool isNull;     // the null brush or pen: paints nothing
    COLORREF color;  // solid colour otherwise
    int stockIndex;  // -1 for a made object
};

// The stock object with `index`, or null when there is none.
HGDIOBJ StockObject(int index);
bool IsStockObject(HGDIOBJ object);

HBRUSH NewSolidBrush(COLORREF color);
HPEN NewSolidPen(COLORREF color);
// Deletes a made object; stock objects stay. False for a null handle.
bool DisposeObject(HGDIOBJ object);
int MadeObjectCount();
