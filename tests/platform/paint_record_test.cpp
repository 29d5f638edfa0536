// Painting recorded as calls: names, arguments, handles as ids and the answers the recorder
// gives.

#include <QFontMetrics>
#include <memory>

#include "platform/gdi.h"
#include "platform/paint_capture.h"
#include "platform/qt_bridge.h"
#include "probe.h"
#include "test_resources.h"

namespace {

class PaintRecordTest : public PlatformTest {
  protected:
    // Builds a dialog around the painter and returns the calls of one recorded paint. dialog_ is
    // set before the painter runs, so a painter may use its HWindow, and it stays afterwards so a
    // test can record the same dialog again.
    std::vector<GdiCall> Record(std::function<void(HDC)> painter) {
        dialog_ = std::make_unique<ProbeDialog>(nullptr, kOkOnlyTemplate);
        dialog_->BindPainter(std::move(painter));
        EXPECT_TRUE(dialog_->Create());
        return RecordPaint(*dialog_);
    }
    std::unique_ptr<ProbeDialog> dialog_;
};

// A stock object's id in a recording: 1000 + its index.
constexpr long StockId(int index) {
    return 1000 + index;
}

// One expected call. Text stays empty for calls that carry none, so most rows leave it out.
struct Expected {
    const char* name;
    std::vector<long> args;
    long result;
    const char* text = "";
};

void ExpectCalls(const std::vector<GdiCall>& calls, const std::vector<Expected>& expected) {
    // Fatal, because the loop indexes both lists by the same i and would run past the shorter one.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].name, expected[i].name) << "call " << i;
        EXPECT_EQ(calls[i].args, expected[i].args) << "call " << i << " " << calls[i].name;
        EXPECT_EQ(calls[i].result, expected[i].result) << "call " << i << " " << calls[i].name;
        EXPECT_EQ(calls[i].text, expected[i].text) << "call " << i;
    }
}

TEST_F(PaintRecordTest, CallsAreWrittenDownInOrderWithIdsForHandles) {
    const auto calls = Record([this](HDC dc) {
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
        RECT client;
        GetClientRect(dialog_->HWindow, &client);
        // Answers the brush the paint started with, which is the stock white one, so previous has
        // the id of WHITE_BRUSH.
        HGDIOBJ previous = SelectObject(dc, GetStockObject(WHITE_BRUSH));
        Rectangle(dc, 0, 0, client.right, client.bottom);
        SelectObject(dc, blue);
        SetBkColor(dc, RGB(255, 255, 255));
        SelectObject(dc, red);
        SelectObject(dc, GetStockObject(NULL_PEN));
        Ellipse(dc, 13, 30, 33, 50);
        const POINT points[] = {{32, 66}, {14, 45}, {32, 36}, {49, 45}};
        Polygon(dc, points, 4);
        MoveTo(dc, 60, 115);
        LineTo(dc, 360, 115);
        // Puts the white brush back in place of red, so the recorded answer is red's id, 1. The
        // null pen selected in between does not show up here, as pen and brush are kept apart.
        SelectObject(dc, previous);
        DeleteObject(red);
        DeleteObject(blue);
    });
    const long white = RGB(255, 255, 255);
    // Made objects get ids in the order they are created, red 1 and blue 2. GetClientRect is
    // listed with the rectangle it filled in, and Polygon with its points laid out flat as x, y
    // pairs followed by their number. The first MoveTo answers 0, the packed position (0, 0).
    ExpectCalls(calls, {
                           {"BeginPaint", {}, 0},
                           {"CreateSolidBrush", {RGB(255, 0, 0)}, 1},
                           {"CreateSolidBrush", {RGB(0, 0, 255)}, 2},
                           {"GetClientRect", {0, 0, 420, 242}, 0},
                           {"GetStockObject", {WHITE_BRUSH}, StockId(WHITE_BRUSH)},
                           {"SelectObject", {StockId(WHITE_BRUSH)}, StockId(WHITE_BRUSH)},
                           {"Rectangle", {0, 0, 420, 242}, 1},
                           {"SelectObject", {2}, StockId(WHITE_BRUSH)},
                           {"SetBkColor", {white}, white},
                           {"SelectObject", {1}, 2},
                           {"GetStockObject", {NULL_PEN}, StockId(NULL_PEN)},
                           {"SelectObject", {StockId(NULL_PEN)}, StockId(BLACK_PEN)},
                           {"Ellipse", {13, 30, 33, 50}, 1},
                           {"Polygon", {32, 66, 14, 45, 32, 36, 49, 45, 4}, 1},
                           {"MoveTo", {60, 115}, 0},
                           {"LineTo", {60 + 300, 115}, 1},
                           {"SelectObject", {StockId(WHITE_BRUSH)}, 1},
                           {"DeleteObject", {1}, 1},
                           {"DeleteObject", {2}, 1},
                           {"EndPaint", {}, 0},
                       });
    EXPECT_EQ(LiveGdiObjectCount(), 0);
}

TEST_F(PaintRecordTest, TextCallsCarryTheirTextAndTheRealExtent) {
    const auto calls = Record([](HDC dc) {
        const DWORD extent = GetTextExtent(dc, "A Mismatch !", 12);
        // Centres the text on x = 210, which works in a recording only because GetTextExtent gives
        // real font measurements there and not a placeholder.
        TextOut(dc, 210 - LOWORD(extent) / 2, 147, "A Mismatch !", 12);
        SetTextColor(dc, RGB(0, 0, 0));
    });
    const QFontMetrics metrics(LoadedSystemFont());
    const long width = metrics.horizontalAdvance("A Mismatch !");
    // Width in the low 16 bits and height above them, the same packing GetTextExtent uses.
    const long extent = width | (static_cast<long>(metrics.height()) << 16);
    ExpectCalls(calls, {
                           {"BeginPaint", {}, 0},
                           {"GetTextExtent", {12}, extent, "A Mismatch !"},
                           {"TextOut", {210 - width / 2, 147, 12}, 1, "A Mismatch !"},
                           {"SetTextColor", {0}, 0},
                           {"EndPaint", {}, 0},
                       });
}

TEST_F(PaintRecordTest, MoveToAnswersTheOldPosition) {
    const auto calls = Record([](HDC dc) {
        MoveTo(dc, 5, 6);
        LineTo(dc, 70, 80);
        MoveTo(dc, 1, 1);
    });
    // BeginPaint, MoveTo, LineTo, MoveTo and EndPaint, so index 3 is the second MoveTo.
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[3].name, "MoveTo");
    // LineTo moved the position to (70, 80) although nothing was drawn. Packed, that is 70 + 80 *
    // 65536 = 5242950.
    EXPECT_EQ(calls[3].result, 70 | (80 << 16));
}

TEST_F(PaintRecordTest, EveryRecordingNumbersItsObjectsFromOne) {
    auto painter = [](HDC dc) {
        HBRUSH brush = CreateSolidBrush(RGB(1, 1, 1));
        SelectObject(dc, brush);
        SelectObject(dc, GetStockObject(WHITE_BRUSH));
        DeleteObject(brush);
    };
    const auto first = Record(painter);
    // Records the same dialog again; ids that ran on from the first recording would make the
    // arguments and results differ.
    const auto second = RecordPaint(*dialog_);
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].name, second[i].name);
        EXPECT_EQ(first[i].args, second[i].args);
        EXPECT_EQ(first[i].result, second[i].result);
    }
    // Index 0 is BeginPaint, so this is CreateSolidBrush answering the first id.
    EXPECT_EQ(first[1].result, 1);
}

TEST_F(PaintRecordTest, APenIsRecordedWithItsStyleWidthAndColour) {
    const auto calls = Record([](HDC) {
        HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
        DeleteObject(pen);
    });
    // RGB(1, 2, 3) is written as 0x030201 because red is the lowest byte.
    ExpectCalls(calls, {{"BeginPaint", {}, 0},
                        {"CreatePen", {PS_SOLID, 1, 0x030201}, 1},
                        {"DeleteObject", {1}, TRUE},
                        {"EndPaint", {}, 0}});
}

TEST_F(PaintRecordTest, RecordingPaintsNothingAndNeedsABuiltWindow) {
    const auto calls = Record([](HDC dc) { Rectangle(dc, 0, 0, 10, 10); });
    // BeginPaint, Rectangle and EndPaint.
    EXPECT_EQ(calls.size(), 3u);
    ProbeDialog unbuilt(nullptr, kOkOnlyTemplate);
    EXPECT_TRUE(RecordPaint(unbuilt).empty());
    // Outside a recording nothing is written down.
    HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
    DeleteObject(brush);
    // Still the same three calls, so the brush made and deleted before it has left no trace.
    EXPECT_EQ(RecordPaint(*dialog_).size(), 3u);
}

}  // namespace
