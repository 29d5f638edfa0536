// Whole readings, typed into the entry dialog and shown in the result dialog.
#include <QImage>
#include <cstring>

#include "platform/qt_bridge.h"
#include "platform/window_handle.h"
#include "support.h"
#include "tests/support/hand_worked.h"

namespace {

constexpr int kHeartX[] = {32, 90, 150, 210, 270, 330, 388};

struct Seen {
    QString entry;        // the entry dialog's template
    QString ownShown;     // the own field's text as it opened
    bool result = false;  // a result dialog came up
    int score = 99;       // the main window's, while the result dialog was open
    char yearMatch = '?';
    QString spokenName;  // what the result dialog told assistive technology it shows
    int redAtHeart = 0;  // red pixels around the heart's place in its picture
};

// The red pixels across the heart's lobes at the score's place.
int RedAtHeart(const QImage& picture, int score) {
    if (score < -3 || score > 3) return 0;
    const int x = kHeartX[score + 3];
    int red = 0;
    for (int dx = -15; dx <= 15; ++dx) {
        const QRgb p = picture.pixel(x + dx, 42);
        if (qRed(p) > 200 && qBlue(p) < 60) ++red;
    }
    return red;
}

class FlowTest : public ProgramTest {
  protected:
    // One reading: types the own date only when given (replacing what the field holds),
    // then the partner's, and presses Enter; the result dialog is looked at and closed.
    Seen Read(const char* own, const char* partner) {
        Seen seen;
        WhenModal(QStringList{kEntryDialog, kEntryWithOwnDialog}, [&](QWidget& entry) {
            seen.entry = entry.objectName();
            seen.ownShown = FieldOf(entry, kOwnBirthdateId)->text();
            if (own) TypeInto(entry, kOwnBirthdateId, own);
            TypeInto(entry, kPartnerBirthdateId, partner);
            WhenModal(kResultDialog, [&](QWidget& result) { LookAtResult(result, seen); });
            PressKey(entry, Qt::Key_Return);
        });
        PressCompatibility();
        return seen;
    }

  private:
    void LookAtResult(QWidget& result, Seen& seen) {
        seen.result = true;
        seen.score = Main().Score;
        seen.yearMatch = Main().YearMatch;
        TWindowsObject* dialog = WindowOfWidget(&result)->object;
        seen.redAtHeart = RedAtHeart(RenderedPicture(*dialog), seen.score);
        seen.spokenName = result.accessibleName();
        Click(result, IDOK);
    }
};

TEST_F(FlowTest, WorkedReadingsThroughTheDialogs) {
    for (const HandWorked& w : kHandWorked) {
        for (bool swapped : {false, true}) {
            const char* own = swapped ? w.partner : w.own;
            const char* partner = swapped ? w.own : w.partner;
            SCOPED_TRACE(std::string(own) + " with " + partner);
            Main().YourBirthdate[0] = '\0';
            const Seen seen = Read(own, partner);
            EXPECT_EQ(seen.entry, kEntryDialog);
            ASSERT_TRUE(seen.result);
            EXPECT_EQ(seen.score, w.score);
            EXPECT_EQ(seen.yearMatch, w.yearMatch);
            EXPECT_GT(seen.redAtHeart, 20);
            EXPECT_TRUE(seen.spokenName.startsWith(w.verdict1)) << seen.spokenName.toStdString();
            EXPECT_STREQ(Main().YourBirthdate, own);
            EXPECT_EQ(Main().Score, w.score);
            EXPECT_EQ(Main().YearMatch, w.yearMatch);
        }
    }
}

TEST_F(FlowTest, SameDatesWrittenOtherwiseGiveTheSameReading) {
    const struct {
        const char* own;
        const char* partner;
    } pairs[][2] = {
        {{"05/21/94", "01/15/60"}, {"05/21/1994", "01/15/1960"}},
        {{"5/1/94", "07/11/42"}, {"05/01/94", " 7/11/42 "}},
    };
    for (const auto& pair : pairs) {
        Seen seen[2];
        for (int i = 0; i < 2; ++i) {
            Main().YourBirthdate[0] = '\0';
            seen[i] = Read(pair[i].own, pair[i].partner);
            ASSERT_TRUE(seen[i].result);
        }
        EXPECT_EQ(seen[0].score, seen[1].score) << pair[0].own;
        EXPECT_EQ(seen[0].yearMatch, seen[1].yearMatch) << pair[0].own;
        // Stored as typed, blanks and all.
        EXPECT_STREQ(Main().YourBirthdate, pair[1].own);
    }
}

TEST_F(FlowTest, LaterReadingsAskOnlyForThePartner) {
    const Seen first = Read("04/02/58", "03/10/06");
    EXPECT_EQ(first.entry, kEntryDialog);
    EXPECT_EQ(first.score, 3);
    const Seen second = Read(nullptr, "01/15/60");
    EXPECT_EQ(second.entry, kEntryWithOwnDialog);
    EXPECT_EQ(second.ownShown, "04/02/58");
    ASSERT_TRUE(second.result);
    // 04/02/58 with 01/15/60 read the same as typed twice.
    Main().YourBirthdate[0] = '\0';
    const Seen typed = Read("04/02/58", "01/15/60");
    EXPECT_EQ(second.score, typed.score);
    EXPECT_EQ(second.yearMatch, typed.yearMatch);
}

// Blanks are narrow: the first dialog's field takes a 31-character date, which later readings
// show whole in their own-date field and read as typed.
TEST_F(FlowTest, ALongStoredOwnDateComesBackWhole) {
    const std::string own = std::string(23, ' ') + "1/1/1950";
    const Seen first = Read(own.c_str(), "01/15/60");
    ASSERT_TRUE(first.result);
    ASSERT_EQ(std::string(Main().YourBirthdate), own) << "the first field took it whole";
    const Seen second = Read(nullptr, "01/15/60");
    EXPECT_EQ(second.entry, kEntryWithOwnDialog);
    EXPECT_EQ(second.ownShown.toStdString(), own);
    ASSERT_TRUE(second.result);
    EXPECT_EQ(second.score, first.score);
    EXPECT_EQ(second.yearMatch, first.yearMatch);
    EXPECT_EQ(std::string(Main().YourBirthdate), own);
    // The date cut to 29 characters reads otherwise.
    Main().YourBirthdate[0] = '\0';
    const Seen cut = Read(own.substr(0, 29).c_str(), "01/15/60");
    ASSERT_TRUE(cut.result);
    EXPECT_NE(cut.score, first.score);
}

TEST_F(FlowTest, ACancelledReadingLeavesNoScoreAfterOneOfThree) {
    const Seen first = Read("04/02/58", "03/10/06");
    ASSERT_EQ(first.score, 3);
    ASSERT_EQ(first.yearMatch, 'c');
    ASSERT_EQ(Main().Score, 3);
    const ShowCounter results(kResultDialog);
    QString shown;
    WhenModal(kEntryWithOwnDialog, [&](QWidget& entry) {
        shown = FieldOf(entry, kOwnBirthdateId)->text();
        TypeInto(entry, kPartnerBirthdateId, "01/15/60");
        PressKey(entry, Qt::Key_Escape);
    });
    PressCompatibility();
    EXPECT_EQ(shown, "04/02/58");
    EXPECT_EQ(results.Count(), 0);
    EXPECT_EQ(Main().Score, 0);
    EXPECT_EQ(Main().YearMatch, '\0');
    EXPECT_STREQ(Main().YourBirthdate, "04/02/58");
}

TEST_F(FlowTest, AReadingWithoutAnAnimalRuleLeavesNoYearMatch) {
    ASSERT_EQ(Read("04/02/58", "03/10/06").yearMatch, 'c');
    const Seen next = Read("05/21/94", "01/15/60");
    EXPECT_EQ(next.score, 1);
    EXPECT_EQ(next.yearMatch, '\0');
}

}  // namespace
