/*
 * Turns rectangles, ellipses, polygons and lines into lists of pixel runs and draws nothing
 * itself. A rectangle follows directly from its box, while ellipses and polygons are filled row by
 * row with the pixels whose centres fall inside. The ellipse's outline is then read off its rows,
 * and the polygon's is made of its edges, each traced as a line.
 */
#include "platform/gdi_raster.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace {

struct Box {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// Corners may come in either order. The larger coordinate is still the one left out: left 5 and
// right 2 cover the columns 2 to 4.
Box Normalised(int left, int top, int right, int bottom) {
    if (right < left) std::swap(left, right);
    if (bottom < top) std::swap(top, bottom);
    return {left, top, right, bottom};
}

// One row of a shape: the pixels first..last, none when last < first.
struct Row {
    int first, last;
    bool Covers(int x) const { return x >= first && x <= last; }
};

// The boundary of a shape given by its rows: every covered pixel with a row neighbour or a
// column neighbour outside the shape.
std::vector<PixelRun> BoundaryOf(const std::vector<Row>& rows, int top) {
    std::vector<PixelRun> edge;
    // Stands in for the rows beyond the shape. It covers nothing, so the first and last rows are
    // edge along their whole length.
    const Row none{0, -1};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const Row& above = i > 0 ? rows[i - 1] : none;
        const Row& below = i + 1 < rows.size() ? rows[i + 1] : none;
        const int y = top + static_cast<int>(i);
        for (int x = row.first; x <= row.last; ++x) {
            // Where a row 2..8 lies below a row 4..6, the pixels 3 and 7 are edge as well as the
            // ends, since nothing covers them from above.
            const bool inside = x > row.first && x < row.last && above.Covers(x) && below.Covers(x);
            if (!inside) edge.push_back({x, y, 1, 1});
        }
    }
    return edge;
}

std::vector<PixelRun> RunsOf(const std::vector<Row>& rows, int top) {
    std::vector<PixelRun> runs;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        // An empty row gives no run but still counts towards y.
        if (row.last >= row.first) {
            runs.push_back({row.first, top + static_cast<int>(i), row.last - row.first + 1, 1});
        }
    }
    return runs;
}

// The pixels whose centres lie inside the ellipse inscribed in the box.
std::vector<Row> EllipseRows(const Box& box) {
    const double cx = (box.left + box.right) / 2.0;
    const double cy = (box.top + box.bottom) / 2.0;
    const double rx = box.Width() / 2.0;
    const double ry = box.Height() / 2.0;
    std::vector<Row> rows;
    for (int y = box.top; y < box.bottom; ++y) {
        // The row's distance from the centre, as a fraction of the half height. EllipsePixels
        // turns empty boxes away, so ry is not zero.
        const double dy = (y + 0.5 - cy) / ry;
        const double reach = dy * dy < 1.0 ? rx * std::sqrt(1.0 - dy * dy) : -1.0;
        // The half moves from pixel corners to centres. In a 4 x 4 box at 0, the top row has dy
        // -0.75 and reach about 1.32, which gives the pixels 1..2; the next row reaches about 1.94
        // and gives 0..3.
        const int first = std::max(box.left, static_cast<int>(std::ceil(cx - reach - 0.5)));
        const int last = std::min(box.right - 1, static_cast<int>(std::floor(cx + reach - 0.5)));
        rows.push_back(reach < 0.0 ? Row{0, -1} : Row{first, last});
    }
    return rows;
}

// Where the polygon's edges cross the horizontal line through the pixel centres of row y.
std::vector<double> Crossings(const POINT* points, int count, int y) {
    std::vector<double> xs;
    // Corners lie on whole coordinates and this line on a half, so it never meets a corner and the
    // crossings come in pairs.
    const double scan = y + 0.5;
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        const POINT& b = points[(i + 1) % count];
        // A level edge cannot cross the line, and it would divide by zero below.
        if (a.y == b.y) continue;
        const double low = std::min(a.y, b.y);
        const double high = std::max(a.y, b.y);
        if (scan < low || scan >= high) continue;
        xs.push_back(a.x + (scan - a.y) * (b.x - a.x) / static_cast<double>(b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    return xs;
}

void AppendInterior(std::vector<PixelRun>& runs, const std::vector<double>& xs, int y) {
    // Even-odd rule: the inside runs from the first crossing to the second, then from the third to
    // the fourth. A centre on the left crossing counts, one on the right does not: 1.0 and 3.5
    // give the pixels 1 and 2.
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
        const int first = static_cast<int>(std::ceil(xs[i] - 0.5));
        const int end = static_cast<int>(std::ceil(xs[i + 1] - 0.5));
        if (end > first) runs.push_back({first, y, end - first, 1});
    }
}

}  // namespace

ShapePixels RectanglePixels(int left, int top, int right, int bottom) {
    const Box box = Normalised(left, top, right, bottom);
    ShapePixels shape;
    if (box.Width() == 0 || box.Height() == 0) return shape;
    shape.area.push_back({box.left, box.top, box.Width(), box.Height()});
    // The corners belong to the top and bottom rows, so the sides are two pixels shorter and no
    // pixel comes twice. A 5 x 4 box gives two rows of 5 and two columns of 2.
    shape.outline.push_back({box.left, box.top, box.Width(), 1});
    if (box.Height() > 1) shape.outline.push_back({box.left, box.bottom - 1, box.Width(), 1});
    if (box.Height() > 2) {
        shape.outline.push_back({box.left, box.top + 1, 1, box.Height() - 2});
        if (box.Width() > 1)
            shape.outline.push_back({box.right - 1, box.top + 1, 1, box.Height() - 2});
    }
    return shape;
}

ShapePixels EllipsePixels(int left, int top, int right, int bottom) {
    const Box box = Normalised(left, top, right, bottom);
    ShapePixels shape;
    if (box.Width() == 0 || box.Height() == 0) return shape;
    const std::vector<Row> rows = EllipseRows(box);
    shape.area = RunsOf(rows, box.top);
    shape.outline = BoundaryOf(rows, box.top);
    return shape;
}

ShapePixels PolygonPixels(const POINT* points, int count) {
    ShapePixels shape;
    // Two points enclose nothing but still have an outline, there and back.
    if (!points || count < 2) return shape;
    const auto [low, high] =
        std::minmax_element(points, points + count, [](POINT a, POINT b) { return a.y < b.y; });
    for (int y = low->y; y < high->y; ++y)
        AppendInterior(shape.area, Crossings(points, count, y), y);
    for (int i = 0; i < count; ++i) {
        const POINT& a = points[i];
        const POINT& b = points[(i + 1) % count];
        // Each line leaves out its last point, which the next one starts with, so the joints are
        // not doubled.
        const std::vector<PixelRun> edge = LinePixels(a.x, a.y, b.x, b.y);
        shape.outline.insert(shape.outline.end(), edge.begin(), edge.end());
    }
    return shape;
}

std::vector<PixelRun> LinePixels(int x0, int y0, int x1, int y1) {
    std::vector<PixelRun> pixels;
    const int dx = std::abs(x1 - x0);
    // Kept negative, so that one error term can weigh the steps in x against those in y.
    const int dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1;
    const int sy = y0 < y1 ? 1 : -1;
    int error = dx + dy;
    int x = x0;
    int y = y0;
    // Equal end points give no pixels. From (0, 0) to (3, 1) the loop yields (0, 0), (1, 0) and
    // (2, 1).
    while (x != x1 || y != y1) {
        pixels.push_back({x, y, 1, 1});
        // Both tests use the value from before either step, so one pass can move diagonally.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += sx;
        }
        if (twice <= dx) {
            error += dx;
            y += sy;
        }
    }
    return pixels;
}
