// "Why This Score?" from the result dialog's context menu: the worked reading of the two dates.

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QtTest/QTest>

#include "reading/full_reading.h"
#include "reading/partner_rank.h"
#include "reading/worked_reading.h"
#include "result_session.h"
#include "tests/support/popup_wait.h"
#include "tests/support/worked_texts.h"

namespace {

// The worked reading as the engine explains it wherever a reading is explained.
std::string Explained(const char* own, const char* partner) {
    const FullReading reading = ReadBirthdates(own, partner);
    return ExplainText(reading, RankOf(PartnerScores(reading.person1), reading.result.Score));
}

struct WhySeen {
    bool shown = false;
    QString title;
    QString text;
    const QWidget* owner = nullptr;
    bool focusInText = false;
    bool readOnly = false;
};

class WhyTest : public ResultSessionTest {
  protected:
    // Shift+F10, W in `result`; the window is looked at, then `end` runs on it.
    WhySeen Ask(QWidget& result, const std::function<void(QWidget&)>& end) {
        WhySeen seen;
        WhenModal("TextWindow", [&](QWidget& window) {
            auto* field = window.findChild<QPlainTextEdit*>();
            seen = {true,
                    window.windowTitle(),
                    field ? field->toPlainText() : QString(),
                    window.parentWidget(),
                    field && window.focusWidget() == field,
                    field && field->isReadOnly()};
            end(window);
        });
        WhenPopup([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_W); });
        PressKey(result, Qt::Key_F10, Qt::ShiftModifier);
        return seen;
    }
};

TEST_F(WhyTest, ShowsTheWorkedReadingOfTheTwoDates) {
    const struct {
        const char* own;
        const char* partner;
    } cases[] = {{"05/21/94", "01/15/60"}, {" 11/20/27", "7/11/1942"}, {"10/10/56", "08/30/83"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.partner);
        Main().YourBirthdate[0] = '\0';
        WhySeen seen;
        AtResult(c.own, c.partner, [&](QWidget& result) {
            seen = Ask(result, [](QWidget& window) { window.close(); });
            EXPECT_EQ(seen.owner, &result);
            EXPECT_TRUE(result.isVisible());
        });
        ASSERT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, "Why This Score");
        EXPECT_EQ(seen.text.toStdString(), Explained(c.own, c.partner));
        EXPECT_TRUE(seen.focusInText);
        EXPECT_TRUE(seen.readOnly);
    }
}

TEST_F(WhyTest, ReadsAsTyped) {
    WhySeen seen;
    AtResult("05/21/94", "01/15/60",
             [&](QWidget& result) { seen = Ask(result, [](QWidget& window) { window.close(); }); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.text.toStdString(), kWorkedGeminiWithCapricorn);
}

TEST_F(WhyTest, EnterAndEscapeCloseIt) {
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key);
        bool stillOpen = true;
        AtResult("05/21/94", "01/15/60", [&](QWidget& result) {
            Ask(result, [key](QWidget& window) { PressKey(window, key); });
            stillOpen = QApplication::activeModalWidget() != &result;
        });
        EXPECT_FALSE(stillOpen);
    }
}

TEST_F(WhyTest, ItsTextCanBeSelectedAndCopied) {
    QGuiApplication::clipboard()->clear();
    AtResult("05/21/94", "01/15/60", [&](QWidget& result) {
        Ask(result, [](QWidget& window) {
            PressKey(window, Qt::Key_A, Qt::ControlModifier);
            PressKey(window, Qt::Key_C, Qt::ControlModifier);
            window.close();
        });
    });
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              Explained("05/21/94", "01/15/60"));
}

TEST_F(WhyTest, TheResultIsUnchangedAfterwards) {
    AtResult("04/02/58", "03/10/06", [&](QWidget& result) {
        const QImage before = RenderedPicture(ResultOf(result));
        Ask(result, [](QWidget& window) { window.close(); });
        EXPECT_EQ(RenderedPicture(ResultOf(result)), before);
        EXPECT_EQ(Main().Score, 3);
        EXPECT_EQ(Main().YearMatch, 'c');
    });
}

}  // namespace
