// The result dialog: its paint, call by call and pixel by pixel, its Help box and its keys.
#include <QAccessible>
#include <QMessageBox>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/gdi.h"
#include "platform/paint_capture.h"
#include "result/tdiasub.h"
#include "support.h"
#include "tests/support/printed_verdicts.h"

namespace {

constexpr long kRed = 0x0000ff;  // as COLORREF: red in the low byte
constexpr long kBlue = 0xff0000;
constexpr long kYellow = 0x00ffff;
constexpr long kWhite = 0xffffff;
// Stock objects appear in a recording as 1000 + their index.
constexpr long kWhiteBrush = 1000 + WHITE_BRUSH;
constexpr long kNullPen = 1000 + NULL_PEN;

// The help box's text, 437 characters ending in a blank, typos and all.
const QString kHelpText =
    "The position of the heart marker on the compatibility scale indicates the level of "
    "compatibility with your lover or friend. The further to the right the heart marker is on "
    "the scale, the more likely that you will have a harmonious relationship and a better "
    "marrige. If the heart marker is near the center or on the left side of the scale, you "
    "will need more willingness to compromise and more care in order for the relationship to "
    "work. ";

// Each verdict of the verdict table once, with the heart's place on the scale.
struct ScoreCase {
    int score;
    char yearMatch;
    // The x of the heart's middle. The places lie 60 pixels apart around 210, but 58 at both ends:
    // 32, 90, 150, 210, 270, 330, 388.
    int heartX;
};

// Score -1 comes three times because only there does the year match choose between verdicts. The
// other scores carry differing year matches that must have no effect.
const ScoreCase kScores[] = {
    {-3, '\0', 32}, {-2, 'i', 90},  {-1, 'c', 150}, {-1, 'i', 150}, {-1, '\0', 150},
    {0, 'c', 210},  {1, '\0', 270}, {2, 'i', 330},  {3, 'c', 388},
};

// The verdict's lines, as the verdict table prints them; the second is empty for one line.
std::string FirstLine(const ScoreCase& c) {
    return std::string(PrintedVerdictFor(c.score, c.yearMatch)->first);
}

std::string SecondLine(const ScoreCase& c) {
    return std::string(PrintedVerdictFor(c.score, c.yearMatch)->second);
}

std::string Label(const ScoreCase& c) {
    // NUL is spelled out, since the character itself could not be read in a failure message.
    return "score " + std::to_string(c.score) + ", YearMatch " +
           (c.yearMatch ? std::string(1, c.yearMatch) : std::string("NUL"));
}

class ResultTest : public ProgramTest {
  protected:
    // A built result dialog over the main window, which holds the given reading.
    std::unique_ptr<Tdiasub> Open(int score, char yearMatch) {
        // The dialog takes its reading from the window it is opened over, so both fields are set
        // before it is built. Opening a second dialog replaces the reading for the first one as
        // well, so a test renders one before it opens the next.
        Main().Score = static_cast<std::int16_t>(score);
        Main().YearMatch = yearMatch;
        auto dialog = std::make_unique<Tdiasub>(&Main(), kResultDialog);
        EXPECT_TRUE(dialog->Create());
        return dialog;
    }
};

struct Expected {
    std::string name;
    // A first value of -1 is no coordinate: it marks an x that the test works out from the text
    // extent recorded just before.
    std::vector<long> args;
    std::string text;
};

// The calls of one paint as they must come, up to the verdict lines' x, which follow from
// the extents the paint itself measured.
std::vector<Expected> ExpectedPaint(const ScoreCase& c, int width, int height, long oldBrush) {
    const long x = c.heartX;
    // The brushes that the paint makes are numbered 1 red, 2 blue and 3 yellow, so SelectObject
    // with 2 puts in the blue one for the left half of the bar. The heart is two ellipses and a
    // polygon around x. For score 0, x is 210: the lobes span 191 to 211 and 209 to 229, and the
    // polygon runs through (210, 66), (192, 45), (210, 36) and (227, 45).
    std::vector<Expected> calls = {
        {"BeginPaint", {}, ""},
        {"CreateSolidBrush", {kRed}, ""},
        {"CreateSolidBrush", {kBlue}, ""},
        {"CreateSolidBrush", {kYellow}, ""},
        {"GetClientRect", {0, 0, width, height}, ""},
        {"GetStockObject", {WHITE_BRUSH}, ""},
        {"SelectObject", {kWhiteBrush}, ""},
        {"Rectangle", {0, 0, width, height}, ""},
        {"SelectObject", {2}, ""},
        {"Rectangle", {30, 70, 210, 100}, ""},
        {"SetBkColor", {kWhite}, ""},
        {"SetTextColor", {0}, ""},
        {"SelectObject", {3}, ""},
        {"Rectangle", {210, 70, 390, 100}, ""},
        {"TextOut", {60, 107, 1}, "<"},
        {"TextOut", {355, 107, 1}, ">"},
        {"TextOut", {40, 107, 1}, "-"},
        {"TextOut", {375, 107, 1}, "+"},
        {"MoveTo", {60, 115}, ""},
        {"LineTo", {360, 115}, ""},
        {"GetStockObject", {NULL_PEN}, ""},
        {"SelectObject", {kNullPen}, ""},
        {"SelectObject", {1}, ""},
        {"Ellipse", {x - 19, 30, x + 1, 50}, ""},
        {"Ellipse", {x - 1, 30, x + 19, 50}, ""},
        {"Polygon", {x, 66, x - 18, 45, x, 36, x + 17, 45, 4}, ""},
    };
    // The extent has to come directly before its TextOut, because the test looks for the measured
    // width in the call before the one it is checking.
    const auto line = [&](const std::string& text, long y) {
        const long count = static_cast<long>(text.size());
        calls.push_back({"GetTextExtent", {count}, text});
        calls.push_back({"TextOut", {-1, y, count}, text});  // x: centred, checked apart
    };
    // A single line sits at 147, between the heights 140 and 160 that a pair of lines uses.
    if (SecondLine(c).empty()) {
        line(FirstLine(c), 147);
    } else {
        line(FirstLine(c), 140);
        line(SecondLine(c), 160);
    }
    // The old brush goes back in before the deletions, as GDI does not delete a brush that is
    // still selected into a device context.
    for (Expected e : std::vector<Expected>{{"SelectObject", {oldBrush}, ""},
                                            {"DeleteObject", {1}, ""},
                                            {"DeleteObject", {2}, ""},
                                            {"DeleteObject", {3}, ""},
                                            {"EndPaint", {}, ""}}) {
        calls.push_back(e);
    }
    return calls;
}

TEST_F(ResultTest, OnePaintMakesItsCallsInOrder) {
    for (const ScoreCase& c : kScores) {
        SCOPED_TRACE(Label(c));
        const auto dialog = Open(c.score, c.yearMatch);
        // Counted after the dialog is built, so that a difference can only come from objects the
        // paint itself left behind.
        const int liveBefore = LiveGdiObjectCount();
        const std::vector<GdiCall> calls = RecordPaint(*dialog);
        EXPECT_EQ(LiveGdiObjectCount(), liveBefore);
        // Guards the index below: the white brush goes in with the seventh call, at index 6.
        ASSERT_GT(calls.size(), 7u);
        // The brush the paint found selected, remembered when the white one went in.
        const long oldBrush = calls[6].result;
        const std::vector<Expected> expected = ExpectedPaint(c, 420, 242, oldBrush);
        // Stops the test when the counts differ, because the loop walks both lists with one index.
        ASSERT_EQ(calls.size(), expected.size());
        for (std::size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE("call " + std::to_string(i) + " " + expected[i].name);
            EXPECT_EQ(calls[i].name, expected[i].name);
            EXPECT_EQ(calls[i].text, expected[i].text);
            std::vector<long> args = expected[i].args;
            // The low word of the extent is the text's width, and 210 is the middle of the 420
            // pixel client area. The halving drops a remainder: a width of 101 gives 210 - 50 =
            // 160.
            if (!args.empty() && args[0] == -1) {
                args[0] =
                    210 - static_cast<long>(LOWORD(static_cast<DWORD>(calls[i - 1].result))) / 2;
            }
            EXPECT_EQ(calls[i].args, args);
        }
        // The three made brushes were 1, 2 and 3, in the order red, blue, yellow.
        EXPECT_EQ(calls[1].result, 1);
        EXPECT_EQ(calls[2].result, 2);
        EXPECT_EQ(calls[3].result, 3);
        EXPECT_NE(oldBrush, 1);
    }
}

TEST_F(ResultTest, RepeatedPaintsAreIdentical) {
    const auto dialog = Open(-1, 'i');
    const std::vector<GdiCall> first = RecordPaint(*dialog);
    const std::string firstPicture = RenderPaintPng(*dialog);
    for (int i = 0; i < 3; ++i) {
        const std::vector<GdiCall> again = RecordPaint(*dialog);
        ASSERT_EQ(again.size(), first.size());
        for (std::size_t k = 0; k < first.size(); ++k) {
            EXPECT_EQ(again[k].name, first[k].name);
            EXPECT_EQ(again[k].args, first[k].args);
            // Results are compared as well, so the brush numbers and the measured extents must
            // come out the same in each paint.
            EXPECT_EQ(again[k].result, first[k].result);
        }
        EXPECT_EQ(RenderPaintPng(*dialog), firstPicture);
    }
}

bool IsRed(QRgb p) {
    // The low limits for green and blue keep out the yellow half of the bar and the white ground,
    // which both have full red.
    return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}

QRect RedArea(const QImage& image) {
    // Starts as a null rectangle, which takes on the first red pixel's square when united with it.
    // With no red at all it stays null.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (IsRed(image.pixel(x, y))) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The dark pixels of the verdict's rows, inside the white fill's outline.
QRect TextArea(const QImage& image) {
    QRect area;
    // Row 130 lies below the scale's arrow, whose shaft is at 115, so only the verdict is
    // measured. The bounds on x leave out the first and last columns, where the dark outline runs.
    for (int y = 130; y < 190 && y < image.height(); ++y) {
        for (int x = 1; x + 1 < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

TEST_F(ResultTest, PictureShowsTheHeartAtTheScoresPlace) {
    for (const ScoreCase& c : kScores) {
        SCOPED_TRACE(Label(c));
        const auto dialog = Open(c.score, c.yearMatch);
        const QImage picture = RenderedPicture(*dialog);
        ASSERT_EQ(picture.size(), QSize(420, 242));
        const QRect heart = RedArea(picture);
        // The probes are the middles of the two ellipses. The left one spans x - 19 to x + 1 and
        // 30 to 50, so its middle is at x - 9 and 40; for score 3 the probes fall at 379 and 397.
        EXPECT_TRUE(IsRed(picture.pixel(c.heartX - 9, 40)));  // left lobe
        EXPECT_TRUE(IsRed(picture.pixel(c.heartX + 9, 40)));  // right lobe
        EXPECT_TRUE(IsRed(picture.pixel(c.heartX, 58)));      // lower point
        EXPECT_GE(heart.left(), c.heartX - 19);
        // GDI leaves out the right edge of an ellipse's box, so the lobe that ends at x + 19
        // paints no further than x + 18.
        EXPECT_LE(heart.right(), c.heartX + 18);
        EXPECT_GE(heart.top(), 30);
        EXPECT_LE(heart.bottom(), 66);  // above the bar, which starts at 70
        // The bar changes colour at 210, with blue to the left and yellow to the right.
        EXPECT_EQ(picture.pixel(100, 85), qRgb(0, 0, 255));
        EXPECT_EQ(picture.pixel(300, 85), qRgb(255, 255, 0));
        EXPECT_EQ(picture.pixel(10, 20), qRgb(255, 255, 255));
        EXPECT_EQ(picture.pixel(410, 60), qRgb(255, 255, 255));
        EXPECT_EQ(picture.pixel(30, 85), qRgb(0, 0, 0));    // the bar's outline
        EXPECT_EQ(picture.pixel(200, 115), qRgb(0, 0, 0));  // the arrow's shaft
    }
}

TEST_F(ResultTest, VerdictLinesSitAtTheirHeights) {
    for (const ScoreCase& c : kScores) {
        SCOPED_TRACE(Label(c));
        const auto dialog = Open(c.score, c.yearMatch);
        const QRect text = TextArea(RenderedPicture(*dialog));
        const bool twoLines = !SecondLine(c).empty();
        // The y given to TextOut is the top of the character cell, and the ink of the letters
        // begins a little lower. The range allows four rows for that.
        EXPECT_GE(text.top(), twoLines ? 140 : 147);
        EXPECT_LE(text.top(), twoLines ? 144 : 151);
        // With two lines the lowest ink belongs to the line that starts at 160, so it must reach
        // 164 or lower. A single line from 147 has to end by 162, which also shows that no second
        // line was painted.
        EXPECT_GE(text.bottom(), twoLines ? 164 : 152);
        EXPECT_LE(text.bottom(), twoLines ? 176 : 162);
    }
}

TEST_F(ResultTest, TheThreeVerdictsOfMinusOneDiffer) {
    QImage pictures[3];
    // The letter x stands for a value that the verdicts do not know.
    const char matches[] = {'c', 'i', 'x'};
    for (int i = 0; i < 3; ++i)
        pictures[i] = RenderedPicture(*Open(-1, matches[i]));
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
    EXPECT_NE(pictures[0], pictures[2]);
    // Any value but 'c' and 'i' reads as none.
    EXPECT_EQ(pictures[2], RenderedPicture(*Open(-1, '\0')));
}

TEST_F(ResultTest, YearMatchChangesNothingForOtherScores) {
    for (int score : {-3, -2, 0, 1, 2, 3}) {
        SCOPED_TRACE(score);
        // Rendered before the next dialog opens and changes the year match in the main window.
        const QImage none = RenderedPicture(*Open(score, '\0'));
        EXPECT_EQ(RenderedPicture(*Open(score, 'c')), none);
        EXPECT_EQ(RenderedPicture(*Open(score, 'i')), none);
    }
}

TEST_F(ResultTest, VerdictFollowsTheClientWidthWhileTheScaleStays) {
    for (int width : {300, 420, 640}) {
        SCOPED_TRACE(width);
        for (char match : {'i', '\0'}) {
            const auto dialog = Open(-1, match);
            // Only the verdict is centred on the given width; the scale keeps its fixed
            // coordinates. At 300 the text's middle moves to 150, while the bar still starts at 30
            // and simply runs out of the picture.
            const QImage picture = RenderedPicture(*dialog, width, 242);
            const QRect text = TextArea(picture);
            // Three pixels of slack take up the rounding of the halved width and the blank margins
            // of the outer letters.
            EXPECT_NEAR((text.left() + text.right()) / 2.0, width / 2.0, 3.0);
            EXPECT_EQ(RedArea(picture).center().x(),
                      RedArea(RenderedPicture(*dialog)).center().x());
            EXPECT_EQ(picture.pixel(100, 85), qRgb(0, 0, 255));
            // Column 250 is past the colour change at 210 and still inside the narrowest picture,
            // 300 wide.
            EXPECT_EQ(picture.pixel(250, 85), qRgb(255, 255, 0));
        }
    }
}

// The name is the verdict as painted; the description tells the score, so that it differs from
// score to score and not with the lunar-year verdict.
TEST_F(ResultTest, TellsAssistiveTechnologyWhatItShows) {
    std::map<int, QString> descriptions;
    for (const ScoreCase& c : kScores) {
        SCOPED_TRACE(Label(c));
        const auto dialog = Open(c.score, c.yearMatch);
        // The paint comes first because the name is checked against the verdict as painted.
        RecordPaint(*dialog);
        QString name = QString::fromStdString(FirstLine(c));
        if (!SecondLine(c).empty()) name += ' ' + QString::fromStdString(SecondLine(c));
        EXPECT_EQ(WidgetOf(*dialog).accessibleName(), name);
        const QString description = WidgetOf(*dialog).accessibleDescription();
        // A loose check, since the text for 1 would also pass with -1 in it. The count of distinct
        // descriptions at the end is what tells the scores apart.
        EXPECT_TRUE(description.contains(QString::number(c.score))) << description.toStdString();
        // emplace keeps the entry that is already there, so the second and third cases of -1 are
        // compared with the description of the first.
        const auto [known, first] = descriptions.emplace(c.score, description);
        EXPECT_EQ(known->second, description) << "the same score told otherwise";
    }
    std::set<QString> distinct;
    for (const auto& [score, description] : descriptions)
        distinct.insert(description);
    // The nine cases hold seven scores, -3 to 3. A smaller set would mean that two scores share a
    // description.
    EXPECT_EQ(distinct.size(), 7u);
}

TEST_F(ResultTest, HelpExplainsTheScaleAndChangesNothing) {
    for (int score : {-3, 0, 3}) {
        const auto dialog = Open(score, 'c');
        const QImage before = RenderedPicture(*dialog);
        MessageBoxSeen seen;
        // The second press shows that the box can be opened again from the same dialog and says
        // the same.
        for (int press = 0; press < 2; ++press) {
            // Set before the click, because the click opens the box and the wait has to be there
            // to read and close it.
            WhenModal("MessageBox", [&](QWidget& box) { seen = ReadAndDismiss(box); });
            Click(WidgetOf(*dialog), kHelpButtonId);
            EXPECT_EQ(seen.caption, "Help");
            EXPECT_EQ(seen.text, kHelpText);
            // The length is also held as a number, so a change of length fails even if the
            // expected text is edited along with the program's.
            EXPECT_EQ(seen.text.size(), 437);
            EXPECT_EQ(seen.owner, &WidgetOf(*dialog));
            EXPECT_TRUE(seen.okOnly);
        }
        EXPECT_EQ(RenderedPicture(*dialog), before);
        EXPECT_EQ(Main().Score, score);
    }
}

enum class ResultEnd { Ok, Close };

TEST_F(ResultTest, OkAndCloseEndItWhileEscapeDoesNothing) {
    const struct {
        ResultEnd end;
        int code;
    } cases[] = {{ResultEnd::Ok, IDOK}, {ResultEnd::Close, IDCANCEL}};
    for (const auto& c : cases) {
        Main().Score = 2;
        bool stayedOpen = false;
        WhenModal(kResultDialog, [&](QWidget& result) {
            EXPECT_EQ(result.windowTitle(), "Compatibility");
            EXPECT_EQ(result.size(), QSize(420, 242));
            PressKey(result, Qt::Key_Escape);
            // Read right after Escape and before the real end, so it tells whether Escape closed
            // the dialog.
            stayedOpen = result.isVisible();
            if (c.end == ResultEnd::Ok) {
                Click(result, IDOK);
            } else {
                result.close();
            }
        });
        EXPECT_EQ(app_->ExecDialog(new Tdiasub(&Main(), kResultDialog)), c.code);
        // Checked outside the handler, so it also fails if the handler never ran.
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(Main().Score, 2);
    }
}

}  // namespace
