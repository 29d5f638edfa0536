// Painting on an image: which pixels each drawing call covers, and the drawing state a paint
// starts with.

#include <QFontMetrics>
#include <QPalette>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/gdi.h"
#include "platform/paint_capture.h"
#include "platform/qt_bridge.h"
#include "platform/user.h"
#include "platform/window_handle.h"
#include "probe.h"
#include "test_resources.h"

namespace {

// QImage::pixel gives 0xAARRGGBB, so these carry full alpha to compare equal. The painters' RGB()
// values use the other byte order, with red lowest, and the two kinds must not be mixed.
constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kRed = 0xffff0000;
constexpr QRgb kBlue = 0xff0000ff;
constexpr QRgb kYellow = 0xffffff00;

// Tests hand a painter to Paint and then check single pixels, pixel counts and bounding boxes of
// the image that comes back.
class PaintImageTest : public PlatformTest {
  protected:
    // Builds a new dialog around the painter and renders it once. Width and height left at 0 give
    // the dialog's client size, 420 x 242. The dialog stays in dialog_ so a test can render it
    // again or look at its window; a second Paint replaces it.
    QImage Paint(std::function<void(HDC)> painter, int width = 0, int height = 0) {
        dialog_ = std::make_unique<ProbeDialog>(nullptr, kOkOnlyTemplate);
        dialog_->BindPainter(std::move(painter));
        EXPECT_TRUE(dialog_->Create());
        return RenderPaintImage(*dialog_, width, height);
    }
    static QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y); }
    // Every pixel of `colour` lies inside the box [left, right) x [top, bottom).
    static bool OnlyInside(const QImage& image, QRgb colour, QRect box) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // A colour that does not occur at all also passes, so the tests pair this check
                // with a count or a pixel that must have the colour.
                if (image.pixel(x, y) == colour && !box.contains(x, y)) return false;
            }
        }
        return true;
    }
    static int Count(const QImage& image, QRgb colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == colour;
        }
        return count;
    }
    std::unique_ptr<ProbeDialog> dialog_;
};

TEST_F(PaintImageTest, ImageHasTheClientSizeAndStartsWhite) {
    const QImage image = Paint([](HDC) {});
    EXPECT_EQ(image.size(), QSize(420, 242));
    EXPECT_EQ(Count(image, kWhite), 420 * 242);
    EXPECT_EQ(Paint([](HDC) {}, 300, 100).size(), QSize(300, 100));
}

TEST_F(PaintImageTest, RectangleCoversItsBoxWithoutTheRightAndBottomEdge) {
    const QImage image = Paint([](HDC dc) {
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        SelectObject(dc, blue);
        // Right and bottom are exclusive: the box covers columns 10 to 29 and rows 20 to 25, which
        // is 20 x 6 pixels with the outline included.
        Rectangle(dc, 10, 20, 30, 26);
        // GDI does not delete an object that is still selected into a device context, so a stock
        // brush takes its place first. The other painters here keep the same order.
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(blue);
    });
    for (int x = 10; x <= 29; ++x) {
        EXPECT_EQ(At(image, x, 20), kBlack) << x;
        EXPECT_EQ(At(image, x, 25), kBlack) << x;
        EXPECT_EQ(At(image, x, 26), kWhite) << x;
    }
    for (int y = 20; y <= 25; ++y) {
        EXPECT_EQ(At(image, 10, y), kBlack) << y;
        EXPECT_EQ(At(image, 29, y), kBlack) << y;
        EXPECT_EQ(At(image, 30, y), kWhite) << y;
        EXPECT_EQ(At(image, 9, y), kWhite) << y;
    }
    // The one-pixel outline takes a column or row from each side, leaving 18 x 4 of the 20 x 6 box
    // for the brush. The black count is two rows of 20 plus two sides of 4, so the corners count
    // once.
    EXPECT_EQ(Count(image, kBlue), 18 * 4);
    EXPECT_TRUE(OnlyInside(image, kBlue, QRect(11, 21, 18, 4)));
    EXPECT_EQ(Count(image, kBlack), 2 * 20 + 2 * 4);
}

TEST_F(PaintImageTest, NullPenAndNullBrushLeaveOutlineAndInside) {
    const QImage image = Paint([](HDC dc) {
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, red);
        // With no pen the fill takes over the outline's pixels, so the box from 10 to 20 gives 10
        // x 10 = 100 red ones.
        Rectangle(dc, 10, 10, 20, 20);
        SelectObject(dc, GetStockObject(BLACK_PEN));
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, 40, 10, 50, 20);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(red);
    });
    EXPECT_EQ(Count(image, kRed), 100) << "no outline: the brush fills the whole box";
    EXPECT_TRUE(OnlyInside(image, kRed, QRect(10, 10, 10, 10)));
    // The outline of a 10 x 10 box is 100 pixels less the 8 x 8 inside, which is 36.
    EXPECT_EQ(Count(image, kBlack), 36);
    EXPECT_EQ(At(image, 45, 15), kWhite) << "no brush: the inside stays as it was";
}

TEST_F(PaintImageTest, EllipseStaysWithinItsBoxAndTouchesItsSides) {
    constexpr int x = 150;
    const QImage image = Paint([](HDC dc) {
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, red);
        Ellipse(dc, x - 19, 30, x + 1, 50);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(red);
    });
    // The call's right edge x + 1 and bottom edge 50 are exclusive, so the box is columns 131 to
    // 150 and rows 30 to 49.
    const QRect box(x - 19, 30, 20, 20);
    EXPECT_TRUE(OnlyInside(image, kRed, box));
    EXPECT_EQ(Count(image, kBlack), 0);
    EXPECT_EQ(At(image, x - 9, 40), kRed);
    EXPECT_EQ(At(image, box.left(), box.top()), kWhite) << "the corners stay out";
    // One flag for each side, in the order left, right, top, bottom. A side counts as touched if
    // at least one of its 20 pixels is red, since the curve's exact shape is not fixed here. One
    // loop serves both directions because the box is square.
    bool touches[4] = {false, false, false, false};
    for (int i = 0; i < 20; ++i) {
        touches[0] |= At(image, box.left(), 30 + i) == kRed;
        touches[1] |= At(image, box.right(), 30 + i) == kRed;
        touches[2] |= At(image, box.left() + i, 30) == kRed;
        touches[3] |= At(image, box.left() + i, 49) == kRed;
    }
    for (bool side : touches)
        EXPECT_TRUE(side);
}

TEST_F(PaintImageTest, EllipseOutlineIsThePensAndInsideTheBrushs) {
    const QImage image = Paint([](HDC dc) {
        HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
        SelectObject(dc, yellow);
        Ellipse(dc, 100, 100, 140, 120);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(yellow);
    });
    // Columns 100 to 139 and rows 100 to 119. The four black probes below sit at the middle of
    // each side, where the outline must reach the box; 139 and 119 are the last column and row
    // inside it.
    const QRect box(100, 100, 40, 20);
    EXPECT_TRUE(OnlyInside(image, kBlack, box));
    EXPECT_TRUE(OnlyInside(image, kYellow, box));
    EXPECT_EQ(At(image, 120, 110), kYellow);
    EXPECT_EQ(At(image, 100, 110), kBlack);
    EXPECT_EQ(At(image, 139, 110), kBlack);
    EXPECT_EQ(At(image, 120, 100), kBlack);
    EXPECT_EQ(At(image, 120, 119), kBlack);
}

TEST_F(PaintImageTest, PolygonWithNullPenIsFilledWithoutOutline) {
    constexpr int x = 210;
    const QImage image = Paint([](HDC dc) {
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, red);
        const POINT points[] = {{x, 66}, {x - 18, 45}, {x, 36}, {x + 17, 45}};
        Polygon(dc, points, 4);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(red);
    });
    EXPECT_EQ(Count(image, kBlack), 0);
    EXPECT_EQ(At(image, x, 50), kRed);
    EXPECT_EQ(At(image, x - 10, 45), kRed);
    EXPECT_EQ(At(image, x + 10, 45), kRed);
    // This point lies in the bounding box but above the slanted edge from (192, 45) to (210, 36),
    // so a filled box would fail here.
    EXPECT_EQ(At(image, x - 17, 38), kWhite);
    // The allowed rows are 36 to 65, so the fill must not reach the lowest vertex at y = 66. The
    // columns run from 192 to 227, both outer vertices included.
    EXPECT_TRUE(OnlyInside(image, kRed, QRect(x - 18, 36, 36, 30)));
}

TEST_F(PaintImageTest, PolygonOutlineRunsThroughEveryVertex) {
    const POINT points[] = {{20, 20}, {60, 20}, {40, 50}};
    // Selects no pen or brush, so this also shows the state a paint starts with: a black outline
    // and a white fill.
    const QImage image = Paint([&points](HDC dc) { Polygon(dc, points, 3); });
    for (const POINT& p : points)
        EXPECT_EQ(At(image, p.x, p.y), kBlack) << p.x << "," << p.y;
    EXPECT_EQ(At(image, 40, 20), kBlack);
    EXPECT_EQ(At(image, 40, 30), kWhite) << "the inside is the white brush";
    // A polygon's vertices are themselves drawn, unlike a rectangle's right and bottom edge. The
    // box is therefore one larger than the span of the points: 41 for columns 20 to 60, and 31 for
    // rows 20 to 50.
    EXPECT_TRUE(OnlyInside(image, kBlack, QRect(20, 20, 41, 31)));
}

TEST_F(PaintImageTest, PolygonIsFilledByTheAlternateRule) {
    // A five-pointed star drawn in one stroke: its centre is crossed twice and stays unfilled.
    const POINT star[] = {{100, 10}, {130, 100}, {50, 45}, {150, 45}, {70, 100}};
    const QImage image = Paint([&star](HDC dc) {
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        SelectObject(dc, GetStockObject(NULL_PEN));
        SelectObject(dc, blue);
        Polygon(dc, star, 5);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(blue);
    });
    // Going right from (100, 60) the outline is crossed at about x = 117 and x = 128; two is even,
    // so the point stays unfilled. From (100, 30) there is one crossing, near 107, and from (60,
    // 47) there are three, so both are filled. A winding rule would fill the centre too.
    EXPECT_EQ(At(image, 100, 60), kWhite);
    EXPECT_EQ(At(image, 100, 30), kBlue);
    EXPECT_EQ(At(image, 60, 47), kBlue);
}

TEST_F(PaintImageTest, LineLeavesOutItsLastPoint) {
    const QImage image = Paint([](HDC dc) {
        MoveTo(dc, 60, 115);
        LineTo(dc, 360, 115);
        // Starts at (360, 115), the point the line before it left out, so the corner is drawn
        // after all.
        LineTo(dc, 360, 130);
        MoveTo(dc, 10, 10);
        LineTo(dc, 20, 20);
    });
    for (int x = 60; x <= 360; ++x)
        EXPECT_EQ(At(image, x, 115), kBlack) << x;
    for (int y = 116; y <= 129; ++y)
        EXPECT_EQ(At(image, 360, y), kBlack) << y;
    EXPECT_EQ(At(image, 360, 130), kWhite);
    EXPECT_EQ(At(image, 59, 115), kWhite);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(At(image, 10 + i, 10 + i), kBlack) << i;
    EXPECT_EQ(At(image, 20, 20), kWhite);
    // The first line gives 300 pixels, x from 60 to 359. The second gives 15, y from 115 to 129,
    // and the diagonal 10. The sum is written as 301 for the whole row with its corner, 14 below
    // it and 10.
    EXPECT_EQ(Count(image, kBlack), 301 + 14 + 10);
}

TEST_F(PaintImageTest, AMadePenDrawsLinesAndOutlinesInItsColour) {
    const int before = LiveGdiObjectCount();
    // A width of 3 or a style other than PS_SOLID is refused with null, and a refused pen must not
    // be counted as a live object.
    EXPECT_EQ(CreatePen(PS_SOLID, 3, RGB(255, 0, 0)), nullptr);
    EXPECT_EQ(CreatePen(PS_SOLID + 1, 1, RGB(255, 0, 0)), nullptr);
    EXPECT_EQ(LiveGdiObjectCount(), before);
    const QImage image = Paint([](HDC dc) {
        HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
        // Width 0 draws one pixel wide, as width 1 does; the count of 4 * 9 blue pixels below
        // shows it.
        HPEN blue = CreatePen(PS_SOLID, 0, RGB(0, 0, 255));
        // Keeps the pen the paint started with. It is selected again at the end, so that neither
        // made pen is in use when it is deleted.
        HGDIOBJ previous = SelectObject(dc, red);
        MoveTo(dc, 10, 10);
        LineTo(dc, 20, 10);
        SelectObject(dc, blue);
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, 30, 30, 40, 40);
        SelectObject(dc, previous);
        DeleteObject(red);
        DeleteObject(blue);
    });
    EXPECT_EQ(LiveGdiObjectCount(), before);
    EXPECT_EQ(Count(image, kRed), 10);
    EXPECT_EQ(At(image, 10, 10), kRed);
    EXPECT_EQ(Count(image, kBlue), 4 * 9);
    EXPECT_EQ(At(image, 30, 30), kBlue);
    EXPECT_EQ(At(image, 35, 35), kWhite);
}

// On the screen a window is painted in its palette's colours; a picture of it is painted in
// the standard light ones, as the picture starts white.
TEST_F(PaintImageTest, TheWindowsColoursAreItsPalettesOnScreenAndLightInAPicture) {
    std::vector<COLORREF> seen;
    // Reads dialog_ when it is called and not when it is made, because Paint sets that member only
    // later. The painter holds this lambda by reference and runs again for each further rendering,
    // so seen is cleared between the checks.
    const auto colours = [this, &seen] {
        // This order fixes how the lists below read. On screen these four come from the palette's
        // Base, Text, Window and WindowText, in that order.
        for (const int index : {COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_BTNFACE, COLOR_BTNTEXT})
            seen.push_back(GetWindowSysColor(dialog_->HWindow, index));
    };
    Paint([&colours](HDC) { colours(); });
    QWidget& window = *WindowWidget(dialog_->HWindow);
    QPalette palette = window.palette();
    palette.setColor(QPalette::Base, QColor(1, 2, 3));
    palette.setColor(QPalette::Text, QColor(4, 5, 6));
    palette.setColor(QPalette::Window, QColor(7, 8, 9));
    palette.setColor(QPalette::WindowText, QColor(10, 11, 12));
    window.setPalette(palette);
    const std::vector<COLORREF> light = {RGB(255, 255, 255), RGB(0, 0, 0), RGB(255, 255, 255),
                                         RGB(0, 0, 0)};
    const std::vector<COLORREF> own = {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9), RGB(10, 11, 12)};
    EXPECT_EQ(seen, light);  // the picture painted at the start
    seen.clear();
    // The palette now has its own colours, so this second picture shows that a rendering does not
    // take them over.
    RenderPaintImage(*dialog_);
    EXPECT_EQ(seen, light);
    seen.clear();
    (void)window.grab();
    EXPECT_EQ(seen, own);
    seen.clear();
    colours();  // outside a paint
    EXPECT_EQ(seen, own);
    // An index that is not known gives black.
    EXPECT_EQ(GetWindowSysColor(dialog_->HWindow, 99), RGB(0, 0, 0));
}

TEST_F(PaintImageTest, NullPenDrawsNoLineButMoves) {
    DWORD position = 0;
    const QImage image = Paint([&position](HDC dc) {
        SelectObject(dc, GetStockObject(NULL_PEN));
        MoveTo(dc, 5, 5);
        LineTo(dc, 50, 5);
        // MoveTo answers the position it leaves, with x in the low word and y in the high word.
        // The 50 and 5 checked below show that LineTo moved the position although it drew nothing.
        position = MoveTo(dc, 0, 0);
    });
    EXPECT_EQ(Count(image, kBlack), 0);
    EXPECT_EQ(LOWORD(position), 50);
    EXPECT_EQ(HIWORD(position), 5);
}

TEST_F(PaintImageTest, TextHasAnOpaqueBackgroundOfItsExtent) {
    DWORD extent = 0;
    const QImage image = Paint([&extent](HDC dc) {
        SetBkColor(dc, RGB(255, 255, 0));
        // Packs the width into the low word and the height into the high word.
        extent = GetTextExtent(dc, "Average", 7);
        TextOut(dc, 40, 107, "Average", 7);
    });
    const int width = LOWORD(extent);
    const int height = HIWORD(extent);
    const QFontMetrics metrics(LoadedSystemFont());
    EXPECT_EQ(width, metrics.horizontalAdvance("Average"));
    EXPECT_EQ(height, metrics.height());
    EXPECT_EQ(At(image, 40, 107), kYellow) << "the point is the text's top-left corner";
    // The last pixel of the background is at width - 1 and height - 1 from the corner; the next
    // column and the next row must still be white.
    EXPECT_EQ(At(image, 40 + width - 1, 107 + height - 1), kYellow);
    EXPECT_EQ(At(image, 40 + width, 107), kWhite);
    EXPECT_EQ(At(image, 40, 107 + height), kWhite);
    EXPECT_EQ(At(image, 39, 107), kWhite);
    EXPECT_GT(Count(image, kBlack), 20) << "the letters are drawn in the text colour";
    EXPECT_TRUE(OnlyInside(image, kBlack, QRect(40, 107, width, height)));
    // Black and yellow together fill the extent exactly, so no pixel in it can have a blended
    // shade.
    EXPECT_EQ(Count(image, kBlack) + Count(image, kYellow), width * height)
        << "no antialiasing: only text and background colours";
}

TEST_F(PaintImageTest, TextColourIsTheOneSet) {
    const QImage image = Paint([](HDC dc) {
        // Both setters answer the colour they replace, which here shows the starting state: black
        // text on white.
        EXPECT_EQ(SetTextColor(dc, RGB(0, 0, 255)), RGB(0, 0, 0));
        EXPECT_EQ(SetBkColor(dc, RGB(255, 0, 0)), RGB(255, 255, 255));
        TextOut(dc, 0, 0, "+", 1);
    });
    EXPECT_GT(Count(image, kBlue), 0);
    EXPECT_GT(Count(image, kRed), 0);
    EXPECT_EQ(Count(image, kBlack), 0);
}

TEST_F(PaintImageTest, ClientRectAndPaintStructGiveTheTargetSize) {
    RECT client{};
    PAINTSTRUCT ps{};
    Paint(
        [&](HDC) {
            // While a picture is rendered, the client size is that of the picture, 500 x 300, and
            // not the dialog's own. The values are copied out here because the same call answers
            // differently once the rendering is over.
            GetClientRect(dialog_->HWindow, &client);
            BeginPaint(dialog_->HWindow, &ps);
        },
        500, 300);
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.top, 0);
    EXPECT_EQ(client.right, 500);
    EXPECT_EQ(client.bottom, 300);
    EXPECT_EQ(ps.rcPaint.right, 500);
    EXPECT_EQ(ps.rcPaint.bottom, 300);
    GetClientRect(dialog_->HWindow, &client);
    EXPECT_EQ(client.right, 420) << "outside the rendering, the window's own size";
    EXPECT_EQ(client.bottom, 242);
}

TEST_F(PaintImageTest, PngHoldsTheSamePicture) {
    auto painter = [](HDC dc) {
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        SelectObject(dc, blue);
        Rectangle(dc, 30, 70, 210, 100);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(blue);
    };
    const QImage image = Paint(painter);
    // Renders the dialog that Paint left in dialog_, so the same painter runs a second time.
    const std::string png = RenderPaintPng(*dialog_);
    const QImage decoded = QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                                            static_cast<int>(png.size()), "PNG");
    ASSERT_FALSE(decoded.isNull());
    // QImage compares unequal when the formats differ, so the decoded picture is first converted
    // to RGB32.
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), image);
}

TEST_F(PaintImageTest, WindowPaintsTheSamePictureOnScreen) {
    const QImage image = Paint([](HDC dc) {
        HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
        HGDIOBJ previous = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        // Covers the whole client area, so the window's own background cannot make the two
        // pictures differ.
        Rectangle(dc, 0, 0, 420, 242);
        SelectObject(dc, yellow);
        Rectangle(dc, 210, 70, 390, 100);
        SelectObject(dc, previous);
        DeleteObject(yellow);
    });
    QWidget* window = WindowWidget(dialog_->HWindow);
    window->show();
    const QImage screen = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Two opposite corners of the outer outline, two of the yellow box, a point inside that box,
    // the first column to its right (390, which is exclusive) and a point well away from it.
    const QPoint points[] = {{0, 0},    {419, 241}, {210, 70}, {389, 99},
                             {300, 85}, {390, 85},  {100, 50}};
    for (const QPoint& p : points) {
        EXPECT_EQ(screen.pixel(p), image.pixel(p)) << p.x() << "," << p.y();
    }
    // The painter ran once for the image and again for the window, and each run must have deleted
    // its brush.
    EXPECT_EQ(LiveGdiObjectCount(), 0);
}

TEST_F(PaintImageTest, NothingIsPaintedWithoutAPaintHandler) {
    ProbeDialog plain(nullptr, kOkOnlyTemplate);
    ASSERT_TRUE(plain.Create());
    const QImage image = RenderPaintImage(plain);
    EXPECT_EQ(image.size(), QSize(420, 242));
    EXPECT_EQ(Count(image, kWhite), 420 * 242);
    // Create is not called on this one, and the PNG of a dialog without a window is an empty
    // string.
    ProbeDialog unbuilt(nullptr, kOkOnlyTemplate);
    EXPECT_TRUE(RenderPaintPng(unbuilt).empty());
}

TEST(GdiObjectsTest, MadeObjectsAreCountedUntilDeletedAndStockOnesNever) {
    // Counts are compared with this start value, so objects already alive do not matter.
    const int before = LiveGdiObjectCount();
    HBRUSH brushes[] = {CreateSolidBrush(RGB(1, 2, 3)), CreateSolidBrush(RGB(4, 5, 6))};
    EXPECT_EQ(LiveGdiObjectCount(), before + 2);
    EXPECT_NE(brushes[0], brushes[1]);
    for (HBRUSH brush : brushes)
        EXPECT_EQ(DeleteObject(brush), TRUE);
    EXPECT_EQ(LiveGdiObjectCount(), before);
    HGDIOBJ white = GetStockObject(WHITE_BRUSH);
    // Deleting a stock object reports success but changes neither the object nor the count. Null,
    // in contrast, gives FALSE.
    EXPECT_EQ(DeleteObject(white), TRUE);
    EXPECT_EQ(GetStockObject(WHITE_BRUSH), white) << "a stock object outlives DeleteObject";
    EXPECT_EQ(LiveGdiObjectCount(), before);
    EXPECT_EQ(DeleteObject(nullptr), FALSE);
    EXPECT_EQ(GetStockObject(99), nullptr);
}

}  // namespace
