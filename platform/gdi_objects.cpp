/*
 * Stock objects live in a fixed table for the whole run, made ones on the heap. The stock index
 * tells the two apart and so decides whether disposing frees anything; a counter follows the made
 * ones.
 */
#include "platform/gdi_objects.h"

#include <array>

namespace {

// Handles point into this table, and StockObject finds an entry by position, so each position must
// equal the entry's last field.
std::array<GdiObject, 9> stockObjects = {{
    {GdiKind::Brush, false, RGB(255, 255, 255), 0},  // WHITE_BRUSH
    {GdiKind::Brush, false, RGB(192, 192, 192), 1},  // LTGRAY_BRUSH
    {GdiKind::Brush, false, RGB(128, 128, 128), 2},  // GRAY_BRUSH
    {GdiKind::Brush, false, RGB(64, 64, 64), 3},     // DKGRAY_BRUSH
    {GdiKind::Brush, false, RGB(0, 0, 0), 4},        // BLACK_BRUSH
    {GdiKind::Brush, true, RGB(0, 0, 0), 5},         // NULL_BRUSH
    {GdiKind::Pen, false, RGB(255, 255, 255), 6},    // WHITE_PEN
    {GdiKind::Pen, false, RGB(0, 0, 0), 7},          // BLACK_PEN
    {GdiKind::Pen, true, RGB(0, 0, 0), 8},           // NULL_PEN
}};

int madeObjects = 0;

}  // namespace

HGDIOBJ StockObject(int index) {
    if (index < 0 || index >= static_cast<int>(stockObjects.size())) return nullptr;
    return &stockObjects[static_cast<std::size_t>(index)];
}

bool IsStockObject(HGDIOBJ object) {
    return object && object->stockIndex >= 0;
}

HBRUSH NewSolidBrush(COLORREF color) {
    ++madeObjects;
    // Keeps the three colour bytes only: 0x02112233 becomes 0x112233.
    return new GdiObject{GdiKind::Brush, false, color & 0xffffff, -1};
}

HPEN NewSolidPen(COLORREF color) {
    ++madeObjects;
    return new GdiObject{GdiKind::Pen, false, color & 0xffffff, -1};
}

bool DisposeObject(HGDIOBJ object) {
    if (!object) return false;
    // Counts as success, though nothing is freed.
    if (IsStockObject(object)) return true;
    --madeObjects;
    delete object;
    return true;
}

int MadeObjectCount() {
    return madeObjects;
}
