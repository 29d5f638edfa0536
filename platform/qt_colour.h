#pragma once
// A colour of the drawing calls as Qt paints it.

#include <QColor>

#include "platform/windows_types.h"

inline QColor QtColour(COLORREF colour) {
    return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}
