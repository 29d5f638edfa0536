#pragma once
// Which pixels the drawing calls' shapes and lines cover. A pixel (x, y) is the unit square whose
// top-left corner is (x, y); a shape's box (left, top, right, bottom) covers x in [left, right - 1]
// and y in [top, bottom - 1].

#include <vector>

#include "platform/windows_types.h"

struct PixelRun {
    int x, y, width, height;
};

struct ShapePixels {
    std::vector<PixelRun> area;     // everything the shape covers, for the brush
    std::vector<PixelRun> outline;  // the pen's pixels, painted over the area
};

ShapePixels RectanglePixels(int left, int top, int right, int bottom);
ShapePixels EllipsePixels(int left, int top, int right, int bottom);
// Filled by the alternate (even-odd) rule; the outline closes the figure.
ShapePixels PolygonPixels(const POINT* points, int count);
// From (x0, y0) towards (x1, y1), leaving out the last point.
std::vector<PixelRun> LinePixels(int x0, int y0, int x1, int y1);
