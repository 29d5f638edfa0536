// The text window: its text for reading and copying, its focus, and the keys that end it.

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest/QTest>
#include <cmath>
#include <memory>
#include <set>

#include "platform/qt_bridge.h"
#include "platform/system_font.h"
#include "platform/text_window.h"
#include "probe.h"
#include "test_resources.h"
#include "tests/support/modal_wait.h"
#include "tests/support/user_input.h"

namespace {

// Spaces pad the first column to ten characters, so the values line up only in type of equal
// widths. The final line break counts too, as the tests compare the whole string.
constexpr const char* kText = "Name      Value\nFirst     +1\nSecond    -2\n";

// Each test gets a fresh owner dialog on screen, and the text window runs modally above it.
// ShowTextWindow returns only when that window has ended, so a test hands over its actions
// beforehand.
class TextWindowTest : public PlatformTest {
  protected:
    void SetUp() override {
        owner_ = std::make_unique<ProbeDialog>(nullptr, kOkOnlyTemplate);
        ASSERT_TRUE(owner_->Create());
        WindowWidget(owner_->HWindow)->show();
    }
    // Opens the window, runs `act` on it, and tells whether the window had ended by the time
    // the call returned.
    bool Run(const std::function<void(QWidget&)>& act) {
        // Set only inside the callback: a false result means that no text window was met and that
        // `act` never ran.
        bool seen = false;
        // Must come before ShowTextWindow, which blocks. `act` has to end the window itself, or
        // the call below does not return.
        WhenModal("TextWindow", [&](QWidget& window) {
            seen = true;
            act(window);
        });
        ShowTextWindow(owner_->HWindow, kText, "Worked Out");
        return seen;
    }
    // Lives until the fixture goes, so it outlasts each text window opened over it.
    std::unique_ptr<ProbeDialog> owner_;
};

// The distinct widths the characters of `text` take in `font`, line breaks aside: one width
// when the columns of the text line up.
std::set<qreal> AdvancesOf(const QFont& font, const QString& text) {
    // Widths are rounded to 1/64 pixel so that tiny floating-point differences do not count as
    // distinct: 7.201 and 7.203 both become 461/64, while 7.22 becomes 462/64.
    const QFontMetricsF metrics(font);
    std::set<qreal> advances;
    for (const QChar c : text) {
        if (c != u'\n') advances.insert(std::round(metrics.horizontalAdvance(c) * 64) / 64);
    }
    return advances;
}

// The 95 characters from space (32) to tilde (126), both ends included.
QString PrintableAscii() {
    QString text;
    for (char16_t c = u' '; c <= u'~'; ++c)
        text += QChar(c);
    return text;
}

// If the font does not load, the family list is empty, and value(0) then yields an empty name
// where indexing would go out of range.
QFont BundledFixedFont() {
    const int id = QFontDatabase::addApplicationFont(TestResources().fixedFont);
    QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
    font.setPixelSize(12);
    return font;
}

// Searches at any depth below the window. Throwing when there is no field lets the callers use a
// reference without a check.
QPlainTextEdit& FieldOf(QWidget& window) {
    auto* field = window.findChild<QPlainTextEdit*>();
    if (!field) throw std::logic_error("no text field");
    return *field;
}

TEST_F(TextWindowTest, ShowsTheTextReadOnlyInFixedWidthTypeWithTheFocus) {
    EXPECT_TRUE(Run([&](QWidget& window) {
        QPlainTextEdit& field = FieldOf(window);
        EXPECT_EQ(window.windowTitle(), "Worked Out");
        EXPECT_EQ(window.parentWidget(), WindowWidget(owner_->HWindow));
        EXPECT_TRUE(window.isModal());
        EXPECT_EQ(field.toPlainText(), kText);
        EXPECT_TRUE(field.isReadOnly());
        // A set of size one means that every character of the text takes the same width.
        EXPECT_EQ(AdvancesOf(field.font(), kText).size(), 1U) << "the columns do not line up";
        EXPECT_EQ(window.focusWidget(), &field);
        // The whole text shows without scrolling.
        EXPECT_FALSE(field.verticalScrollBar()->isVisible());
        EXPECT_FALSE(field.horizontalScrollBar()->isVisible());
        PressKey(window, Qt::Key_X);  // typing changes nothing
        EXPECT_EQ(field.toPlainText(), kText);
        window.close();
    }));
}

// The first assertion establishes that the bundled font really has equal widths; without it the
// comparison would say nothing about keeping such a font.
TEST(FixedWidthFontTest, KeepsAFontWhoseCharactersAreEquallyWide) {
    const QFont fixed = BundledFixedFont();
    ASSERT_EQ(AdvancesOf(fixed, PrintableAscii()).size(), 1U);
    EXPECT_EQ(FixedWidthFont(fixed), fixed);
}

TEST(FixedWidthFontTest, ReplacesAProportionalFontByOneOfEqualWidthsAtItsSize) {
    QFont proportional(QFontDatabase::applicationFontFamilies(
                           QFontDatabase::addApplicationFont(TestResources().systemFont))
                           .value(0));
    // A size other than the 12 of BundledFixedFont, so that the check below shows the size being
    // taken from the font passed in.
    proportional.setPixelSize(17);
    ASSERT_GT(AdvancesOf(proportional, PrintableAscii()).size(), 1U);
    const QFont chosen = FixedWidthFont(proportional);
    EXPECT_EQ(AdvancesOf(chosen, PrintableAscii()).size(), 1U);
    EXPECT_EQ(chosen.pixelSize(), 17);
}

TEST_F(TextWindowTest, SelectAllAndCopyPutTheWholeTextOnTheClipboard) {
    // Emptied first, so that text left by an earlier test cannot satisfy the check at the end.
    QGuiApplication::clipboard()->clear();
    Run([](QWidget& window) {
        PressKey(window, Qt::Key_A, Qt::ControlModifier);
        PressKey(window, Qt::Key_C, Qt::ControlModifier);
        window.close();
    });
    // Read after the window has closed: the copied text has to outlast it. If the callback never
    // ran, the clipboard would still be empty and this would fail.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), kText);
}

enum class Ending { Enter, Escape, OkButton, CloseBox, TabThenSpace };

struct EndingCase {
    const char* label;
    Ending ending;
};

// Adds the way of ending as a parameter to the same fixture, so each case starts with its own
// owner.
class TextWindowEndTest : public TextWindowTest,
                          public ::testing::WithParamInterface<EndingCase> {};

TEST_P(TextWindowEndTest, EndsTheWindow) {
    QWidget* shown = nullptr;
    EXPECT_TRUE(Run([&](QWidget& window) {
        shown = &window;
        switch (GetParam().ending) {
            case Ending::Enter:
                PressKey(window, Qt::Key_Return);
                break;
            case Ending::Escape:
                PressKey(window, Qt::Key_Escape);
                break;
            case Ending::OkButton:
                window.findChild<QPushButton*>()->click();
                break;
            case Ending::CloseBox:
                window.close();
                break;
            case Ending::TabThenSpace:
                // Tab has to leave the text field for the button, which Space then presses. The
                // focus check between them tells a Tab that went nowhere from a button that
                // ignored Space.
                PressKey(window, Qt::Key_Tab);
                EXPECT_EQ(window.focusWidget(), window.findChild<QPushButton*>());
                PressKey(window, Qt::Key_Space);
                break;
        }
    }));
    // That Run returned shows the modal call is over; these two check that no modal window remains
    // and that the owner was not closed along with it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(WindowWidget(owner_->HWindow)->isVisible());
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores, hence "close_box".
INSTANTIATE_TEST_SUITE_P(Endings, TextWindowEndTest,
                         ::testing::Values(EndingCase{"enter", Ending::Enter},
                                           EndingCase{"escape", Ending::Escape},
                                           EndingCase{"ok", Ending::OkButton},
                                           EndingCase{"close_box", Ending::CloseBox},
                                           EndingCase{"tab_space", Ending::TabThenSpace}),
                         [](const auto& info) { return std::string(info.param.label); });

// Under a style with wider frames and a dark palette, as a user's desktop may set them.
class DarkFusion {
  public:
    // The initialisers save the old palette and style name before the body changes either. The
    // name is kept, not the pointer, because setStyle deletes the style it replaces. The palette
    // is set after the style, since a change of style may reset the colours.
    DarkFusion() : palette_(QApplication::palette()), style_(QApplication::style()->name()) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette dark(QColor(0x35, 0x35, 0x35));
        dark.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
        dark.setColor(QPalette::Text, Qt::white);
        dark.setColor(QPalette::WindowText, Qt::white);
        QApplication::setPalette(dark);
    }
    // Makes the former style anew from its name, then puts the palette back, in the same order as
    // the constructor. This runs even when a test leaves its scope early.
    ~DarkFusion() {
        QApplication::setStyle(QStyleFactory::create(style_));
        QApplication::setPalette(palette_);
    }
    // A copy would restore the style and palette a second time, at a moment of its own.
    DarkFusion(const DarkFusion&) = delete;
    DarkFusion& operator=(const DarkFusion&) = delete;

  private:
    QPalette palette_;
    QString style_;
};

// A text of the worked reading's size: 24 lines, the longest of 76 characters.
std::string LongText() {
    std::string text;
    for (int i = 0; i < 24; ++i)
        text += std::string(i == 7 ? 76 : 40 + i, static_cast<char>('a' + i)) + "\n";
    return text;
}

TEST_F(TextWindowTest, ShowsALongerTextWithoutScrollBarsInEveryStyle) {
    const std::string text = LongText();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark Fusion" : "default style");
        std::unique_ptr<DarkFusion> style;
        // Set before the window is made and undone at the end of the round, after ShowTextWindow
        // has returned, so the window lives wholly under one style.
        if (dark) style = std::make_unique<DarkFusion>();
        bool seen = false;
        WhenModal("TextWindow", [&](QWidget& window) {
            seen = true;
            QPlainTextEdit& field = FieldOf(window);
            EXPECT_FALSE(field.verticalScrollBar()->isVisible());
            EXPECT_FALSE(field.horizontalScrollBar()->isVisible());
            // A hidden bar could still have hidden text behind it; a maximum of 0 means there is
            // nothing to scroll to.
            EXPECT_EQ(field.verticalScrollBar()->maximum(), 0);
            EXPECT_EQ(field.horizontalScrollBar()->maximum(), 0);
            window.close();
        });
        ShowTextWindow(owner_->HWindow, text.c_str(), "Worked Out");
        EXPECT_TRUE(seen);
    }
}

TEST_F(TextWindowTest, CanBeResizedAndItsTextGrowsWithIt) {
    const std::string text = LongText();
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark Fusion" : "default style");
        std::unique_ptr<DarkFusion> style;
        if (dark) style = std::make_unique<DarkFusion>();
        bool seen = false;
        WhenModal("TextWindow", [&](QWidget& window) {
            seen = true;
            QPlainTextEdit& field = FieldOf(window);
            const QSize before = window.size();
            // The limits must leave room on both sides of the opening size, or the two resizes
            // below could not take effect.
            EXPECT_LT(window.minimumWidth(), before.width());
            EXPECT_LT(window.minimumHeight(), before.height());
            EXPECT_GT(window.maximumWidth(), before.width());
            const QSize fieldBefore = field.size();
            // Under a window manager the new size comes back a little later.
            window.resize(before + QSize(120, 80));
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return window.size() == before + QSize(120, 80); }, 3000))
                << window.width() << "x" << window.height();
            // The field takes the whole increase, 120 by 80, so none of it goes to the button or
            // the margins.
            EXPECT_EQ(field.size(), fieldBefore + QSize(120, 80));
            // Smaller than its text, the field scrolls.
            window.resize(window.minimumSize());
            // Waits for the scroll range, not for a size: a maximum above 0 means that some lines
            // no longer fit.
            EXPECT_TRUE(
                QTest::qWaitFor([&] { return field.verticalScrollBar()->maximum() > 0; }, 3000));
            window.close();
        });
        ShowTextWindow(owner_->HWindow, text.c_str(), "Worked Out");
        EXPECT_TRUE(seen);
    }
}

TEST_F(TextWindowTest, OkButtonIsAPlainWord) {
    Run([](QWidget& window) {
        auto* ok = window.findChild<QPushButton*>();
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->text(), "&OK");
        // Some styles put an icon on a dialog's standard buttons, so its absence is checked as
        // well as the word.
        EXPECT_TRUE(ok->icon().isNull());
        window.close();
    });
}

}  // namespace
