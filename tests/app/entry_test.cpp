// The two entry dialogs: what they accept, the messages they show, their fields and keys.
#include <QFontMetrics>
#include <cstring>

#include "entry/birthdate_entry.h"
#include "support.h"
#include "tests/support/case_name.h"

namespace {

// These four texts are compared whole with what the message box shows, so a change of wording in
// the program must be made here too.
const QString kBoth = "Both fields must be filled in";
const QString kOwn = "Your Birthdate Entry is incorrect";
const QString kPartner = "His/Her Birthdate Entry is incorrect";
const QString kRange = "Specify a date that falls between the years 1901 and 1999";

struct EntryCase {
    const char* own;
    const char* partner;
    // A reference to one of the constants above, so a row names its message rather than repeating
    // it.
    const QString& message;  // empty: accepted
};

// Equal to the message of a press that drew no box, since that one is left empty as well.
const QString kAccepted;

// Besides the plain cases, the rows fix the order of the checks. An empty field outranks a bad
// date in the other ("13/13/13" with "" draws kBoth), a year out of range outranks a bad month
// ("13/01/2005" draws kRange), and the own date's faults outrank the partner's. Year 0 is an
// incorrect date, not one out of range. 65537 is 65536 + 1, so a reader that kept only 16 bits
// would take it for a valid 1; it stands once each as year, month and day.
const EntryCase kEntryCases[] = {
    {"05/21/94", "01/15/60", kAccepted},
    {"5/21/94", "01/15/60", kAccepted},
    {"05/21/1994", "01/15/60", kAccepted},
    {" 05/21/94 ", "01/15/60", kAccepted},
    {"1/1/1", "12/31/99", kAccepted},
    {"02/29/92", "01/15/60", kAccepted},
    {"1 2/21/94", "01/15/60", kAccepted},
    {"05/21/1900", "01/15/60", kRange},
    {"05/21/100", "01/15/60", kRange},
    {"05/21/2000", "01/15/60", kRange},
    {"05/21/65537", "01/15/60", kRange},
    {"13/01/2005", "01/15/60", kRange},
    {"05/21/00", "01/15/60", kOwn},
    {"05/21/0", "01/15/60", kOwn},
    {"05/21/", "01/15/60", kOwn},
    {"02/29/93", "01/15/60", kOwn},
    {"02/30/92", "01/15/60", kOwn},
    {"04/31/94", "01/15/60", kOwn},
    {"13/01/94", "01/15/60", kOwn},
    {"00/10/94", "01/15/60", kOwn},
    {"05/00/94", "01/15/60", kOwn},
    {"05-21-94", "01/15/60", kOwn},
    {"05.21.94", "01/15/60", kOwn},
    {"May 21 94", "01/15/60", kOwn},
    {"05/21", "01/15/60", kOwn},
    {"05/21/94/", "01/15/60", kOwn},
    {"+5/21/94", "01/15/60", kOwn},
    {"05//94", "01/15/60", kOwn},
    {"65537/21/94", "01/15/60", kOwn},
    {"05/65537/94", "01/15/60", kOwn},
    {"05/21/9\xc3\xa9", "01/15/60", kOwn},
    {"   ", "01/15/60", kOwn},
    {"05/21/94", "02/29/93", kPartner},
    {"05/21/94", "01/15", kPartner},
    {"05/21/94", "13/13/13", kPartner},
    {"05/21/94", "01/15/1850", kRange},
    {"05/21/94", "01/15/2001", kRange},
    {"", "01/15/60", kBoth},
    {"05/21/94", "", kBoth},
    {"", "", kBoth},
    {"", "13/13/13", kBoth},
    {"13/13/13", "", kBoth},
    {"13/13/13", "02/30/92", kOwn},
    {"05/21/2000", "13/13/13", kRange},
};

// What one OK press led to, copied out so that it can be checked after the dialogs are gone.
struct OkPress {
    QString message;  // empty when accepted
    bool resultShown = false;
    QString ownBuffer;
    QString partnerBuffer;
};

// The parameter is the name of the entry dialog under test, so each test body runs once for the
// first reading's dialog and once for the later readings'.
class EntryTest : public ProgramTest, public testing::WithParamInterface<const char*> {
  protected:
    // Opens the reading's entry dialog (the stored own date given for the later variant), types
    // both texts, presses OK once, and cancels if a message was shown.
    OkPress PressOkWith(const QString& own, const QString& partner) {
        // Compared by content, since the parameter is a plain character pointer.
        const bool later = std::strcmp(GetParam(), kEntryWithOwnDialog) == 0;
        // The stored own date decides which dialog the reading opens: empty brings the first one,
        // anything else the one with the added own-date field. It must be set before the reading
        // starts.
        std::strcpy(Main().YourBirthdate, later ? "05/21/94" : "");
        OkPress press;
        // This only prepares what to do; it runs while PressCompatibility below has the dialog
        // open. The captured locals are therefore still alive, and press is filled by the time it
        // is returned.
        WhenModal(GetParam(), [&](QWidget& entry) {
            TypeInto(entry, kOwnBirthdateId, own);
            TypeInto(entry, kPartnerBirthdateId, partner);
            // Reading the texts back shows that the field took them whole. A field that cut a long
            // case such as "05/21/65537" would otherwise have the program judge another date than
            // the table's.
            EXPECT_EQ(FieldOf(entry, kOwnBirthdateId)->text(), own);
            EXPECT_EQ(FieldOf(entry, kPartnerBirthdateId)->text(), partner);
            // Prepared before the click, because the click does not come back until the window it
            // opens is closed. Both names are given since the outcome is not known beforehand.
            WhenModal(QStringList{"MessageBox", kResultDialog}, [&](QWidget& next) {
                if (next.objectName() == kResultDialog) {
                    press.resultShown = true;
                    Click(next, IDOK);
                    return;
                }
                const MessageBoxSeen box = ReadAndDismiss(next);
                EXPECT_EQ(box.caption, "Input Error");
                // The box must belong to the entry dialog itself, not to the main window behind
                // it.
                EXPECT_EQ(box.owner, &entry);
                EXPECT_TRUE(box.okOnly);
                press.message = box.text;
            });
            Click(entry, IDOK);
            // Taken as soon as the click returns, before the Esc below can have any effect on the
            // buffer.
            press.ownBuffer = QString::fromUtf8(Main().YourBirthdate);
            // A message means the date was refused and the entry dialog is still up. After an
            // accepted press there is nothing left to look at or to cancel here.
            if (!press.message.isEmpty()) {
                // The dialog stays open with the fields as they were.
                EXPECT_TRUE(entry.isVisible());
                EXPECT_EQ(FieldOf(entry, kOwnBirthdateId)->text(), own);
                EXPECT_EQ(FieldOf(entry, kPartnerBirthdateId)->text(), partner);
                // Ends the refused reading, as the dialog would otherwise stay open and
                // PressCompatibility would not return.
                PressKey(entry, Qt::Key_Escape);
            }
        });
        PressCompatibility();
        return press;
    }
};

TEST_P(EntryTest, EachTextDrawsItsMessage) {
    for (const EntryCase& c : kEntryCases) {
        SCOPED_TRACE(std::string("own \"") + c.own + "\", partner \"" + c.partner + "\"");
        // The table's texts are UTF-8: the row ending in \xc3\xa9 must arrive in the field as one
        // accented letter, not as two characters.
        const OkPress press = PressOkWith(QString::fromUtf8(c.own), QString::fromUtf8(c.partner));
        EXPECT_EQ(press.message, c.message);
        // Message and result exclude each other: a refused press must not show a result, and an
        // accepted one must.
        EXPECT_EQ(press.resultShown, c.message.isEmpty());
        // Both buffers take the field texts at every OK press, accepted or not.
        EXPECT_EQ(press.ownBuffer, QString::fromUtf8(c.own));
    }
}

// One dialog, three presses. With both dates bad only the own one is reported; once that is mended
// the partner's is; once both are good the result comes up.
TEST_P(EntryTest, TheOwnDateIsJudgedBeforeThePartnersAtEachPress) {
    const bool later = std::strcmp(GetParam(), kEntryWithOwnDialog) == 0;
    std::strcpy(Main().YourBirthdate, later ? "13/13/13" : "");
    QStringList messages;
    WhenModal(GetParam(), [&](QWidget& entry) {
        TypeInto(entry, kOwnBirthdateId, "13/13/13");
        TypeInto(entry, kPartnerBirthdateId, "02/30/92");
        // Each press prepares its own handler for the message box before clicking, and the texts
        // are gathered in the order they appeared.
        const auto press = [&] {
            WhenModal("MessageBox", [&](QWidget& box) { messages << ReadAndDismiss(box).text; });
            Click(entry, IDOK);
        };
        press();
        TypeInto(entry, kOwnBirthdateId, "05/21/94");
        press();
        TypeInto(entry, kPartnerBirthdateId, "01/15/60");
        // The third press is written out because it must bring the result dialog where the first
        // two brought a message box.
        WhenModal(kResultDialog, [&](QWidget& result) { Click(result, IDOK); });
        Click(entry, IDOK);
    });
    PressCompatibility();
    EXPECT_EQ(messages, QStringList({kOwn, kPartner}));
    EXPECT_STREQ(Main().YourBirthdate, "05/21/94");
    // The score of 05/21/94 with 01/15/60, so the mended texts were read and not the ones first
    // typed.
    EXPECT_EQ(Main().Score, 1);
}

INSTANTIATE_TEST_SUITE_P(BothVariants, EntryTest,
                         testing::Values(kEntryDialog, kEntryWithOwnDialog), TextName);

using EntryDialogs = ProgramTest;

// Which dialog a reading opens, what its own-date field holds and where it stands, and the
// focus as the dialog opens, then after each Tab.
struct TabOrderCase {
    const char* label;
    const char* stored;  // the own birthdate kept from the reading before; empty for none
    const char* dialog;
    // Counted from 0: the later dialog's template makes nine controls, 0 to 8, so the field added
    // afterwards stands at 9.
    std::size_t ownPlace;  // among the dialog's controls, in the order they were made
    QRect ownRect;
    // Five entries for four stops, the last showing that Tab comes round to where it began.
    std::vector<int> focus;
};

// clang-format off
const TabOrderCase kTabOrders[] = {
    {"first reading", "", kEntryDialog, 2, QRect(124, 18, 136, 24),
     {kOwnBirthdateId, kPartnerBirthdateId, IDOK, IDCANCEL, kOwnBirthdateId}},
    // The own-date field is added after the template's controls.
    {"later readings", "5/21/1994", kEntryWithOwnDialog, 9, QRect(120, 20, 140, 24),
     {kPartnerBirthdateId, IDOK, IDCANCEL, kOwnBirthdateId, kPartnerBirthdateId}},
};
// clang-format on

class EntryTabOrder : public ProgramTest, public testing::WithParamInterface<TabOrderCase> {};

TEST_P(EntryTabOrder, FieldsAndTabOrderOfEachReading) {
    const TabOrderCase& c = GetParam();
    // The later case stores "5/21/1994", which must come back as it was written, not brought into
    // the two-digit form.
    std::strcpy(Main().YourBirthdate, c.stored);
    std::vector<int> focus;
    WhenModal(c.dialog, [&](QWidget& entry) {
        EXPECT_EQ(entry.windowTitle(), "Input Birthdates");
        EXPECT_EQ(entry.size(), QSize(280, 230));
        EXPECT_EQ(FieldOf(entry, kPartnerBirthdateId)->text(), "");
        // Checked without ASSERT, which would leave the dialog open.
        const QLineEdit* own = FieldOf(entry, kOwnBirthdateId);
        const std::vector<QWidget*> controls = ControlsOf(entry);
        EXPECT_EQ(controls.size(), 10u);
        // The place is checked against the size before it is used as an index, since a failed
        // EXPECT on the size does not stop the test.
        EXPECT_TRUE(own != nullptr && c.ownPlace < controls.size() && controls[c.ownPlace] == own);
        if (own != nullptr) {
            EXPECT_EQ(own->text(), c.stored);
            EXPECT_EQ(own->geometry(), c.ownRect);
            EXPECT_TRUE(own->hasFrame());
        }
        // The focus is noted before each Tab, so the first entry is where the dialog opened. The
        // Tab after the last entry has no effect on the outcome.
        for (std::size_t i = 0; i < c.focus.size(); ++i) {
            focus.push_back(FocusedId(entry));
            PressKey(entry, Qt::Key_Tab);
        }
        PressKey(entry, Qt::Key_Escape);
    });
    PressCompatibility();
    EXPECT_EQ(focus, c.focus);
}

INSTANTIATE_TEST_SUITE_P(BothReadings, EntryTabOrder, testing::ValuesIn(kTabOrders),
                         LabelName<TabOrderCase>);

// The ways a user can leave the entry dialog; the first three accept the dates and the others give
// the reading up.
enum class Ending { OkButton, EnterInOwnField, EnterInPartnerField, CancelButton, Escape, Close };

struct EndingCase {
    const char* label;
    Ending ending;
    bool accepted;
};

const EndingCase kEndings[] = {
    {"OK", Ending::OkButton, true},
    {"Enter in the own field", Ending::EnterInOwnField, true},
    {"Enter in the partner's field", Ending::EnterInPartnerField, true},
    {"Cancel", Ending::CancelButton, false},
    {"Esc", Ending::Escape, false},
    {"Close", Ending::Close, false},
};

// Leaves the dialog in the given way. Enter is pressed with the focus put in the named field
// first, so that each field is shown to pass it on as OK.
void End(QWidget& entry, Ending ending) {
    switch (ending) {
        case Ending::OkButton:
            Click(entry, IDOK);
            break;
        case Ending::EnterInOwnField:
            FieldOf(entry, kOwnBirthdateId)->setFocus();
            PressKey(entry, Qt::Key_Return);
            break;
        case Ending::EnterInPartnerField:
            FieldOf(entry, kPartnerBirthdateId)->setFocus();
            PressKey(entry, Qt::Key_Return);
            break;
        case Ending::CancelButton:
            Click(entry, IDCANCEL);
            break;
        case Ending::Escape:
            PressKey(entry, Qt::Key_Escape);
            break;
        case Ending::Close:
            entry.close();
            break;
    }
}

TEST_F(EntryDialogs, OkAndEnterAcceptWhileCancelEscAndCloseEndTheReading) {
    for (const char* variant : {kEntryDialog, kEntryWithOwnDialog}) {
        for (const EndingCase& c : kEndings) {
            SCOPED_TRACE(std::string(variant) + ", " + c.label);
            // strcmp gives 0 for equal texts, so the first dialog gets the empty date and the
            // later one "1/1/1". That date differs from the one typed below.
            std::strcpy(Main().YourBirthdate,
                        std::strcmp(variant, kEntryWithOwnDialog) ? "" : "1/1/1");
            const ShowCounter results(kResultDialog);
            WhenModal(variant, [&](QWidget& entry) {
                TypeInto(entry, kOwnBirthdateId, "04/02/58");
                TypeInto(entry, kPartnerBirthdateId, "03/10/06");
                // A result dialog is awaited only where one is due; the counter made above notices
                // one that comes up after a cancel.
                if (c.accepted) {
                    WhenModal(kResultDialog, [](QWidget& result) { Click(result, IDOK); });
                }
                End(entry, c.ending);
            });
            PressCompatibility();
            EXPECT_EQ(results.Count(), c.accepted ? 1 : 0);
            // 04/02/58 with 03/10/06 scores 3 with year match 'c'. The three accepting rows run
            // first and leave these values behind, so the zeros after Cancel, Esc and Close show
            // that a given-up reading clears them.
            EXPECT_EQ(Main().Score, c.accepted ? 3 : 0);
            EXPECT_EQ(Main().YearMatch, c.accepted ? 'c' : '\0');
        }
    }
}

// OK stores the own text before judging it, and Cancel does not put the former one back. The next
// reading thus finds a stored date, opens the later dialog and shows the bad date there for
// mending.
TEST_F(EntryDialogs, AnInvalidOwnDateStaysStoredAfterCancel) {
    WhenModal(kEntryDialog, [](QWidget& entry) {
        TypeInto(entry, kOwnBirthdateId, "13/01/94");
        TypeInto(entry, kPartnerBirthdateId, "01/15/60");
        WhenModal("MessageBox", [](QWidget& box) { ReadAndDismiss(box); });
        Click(entry, IDOK);
        Click(entry, IDCANCEL);
    });
    PressCompatibility();
    EXPECT_STREQ(Main().YourBirthdate, "13/01/94");
    QString shown;
    WhenModal(kEntryWithOwnDialog, [&](QWidget& entry) {
        shown = FieldOf(entry, kOwnBirthdateId)->text();
        PressKey(entry, Qt::Key_Escape);
    });
    PressCompatibility();
    EXPECT_EQ(shown, "13/01/94");
}

// The reverse of the test above: pressing OK with the field emptied stores the empty text, so
// after Cancel the next reading starts again with the first dialog.
TEST_F(EntryDialogs, EmptyingTheOwnFieldThenCancelClearsTheStoredDate) {
    std::strcpy(Main().YourBirthdate, "05/21/94");
    WhenModal(kEntryWithOwnDialog, [](QWidget& entry) {
        TypeInto(entry, kOwnBirthdateId, "");
        TypeInto(entry, kPartnerBirthdateId, "01/15/60");
        WhenModal("MessageBox", [](QWidget& box) { EXPECT_EQ(ReadAndDismiss(box).text, kBoth); });
        Click(entry, IDOK);
        Click(entry, IDCANCEL);
    });
    PressCompatibility();
    EXPECT_EQ(Main().YourBirthdate[0], '\0');
    // Starts false, so the test also fails if the first dialog does not come up.
    bool bothEmpty = false;
    WhenModal(kEntryDialog, [&](QWidget& entry) {
        bothEmpty = FieldOf(entry, kOwnBirthdateId)->text().isEmpty() &&
                    FieldOf(entry, kPartnerBirthdateId)->text().isEmpty();
        PressKey(entry, Qt::Key_Escape);
    });
    PressCompatibility();
    EXPECT_TRUE(bothEmpty);
}

// Typing alone does not touch the stored date, whether there was one or not; it takes an OK press
// to change it.
TEST_F(EntryDialogs, CancelWithoutOkLeavesTheStoredDate) {
    for (const char* stored : {"", "05/21/94"}) {
        std::strcpy(Main().YourBirthdate, stored);
        WhenModal(QStringList{kEntryDialog, kEntryWithOwnDialog}, [](QWidget& entry) {
            TypeInto(entry, kOwnBirthdateId, "11/20/27");
            TypeInto(entry, kPartnerBirthdateId, "07/11/42");
            Click(entry, IDCANCEL);
        });
        PressCompatibility();
        EXPECT_STREQ(Main().YourBirthdate, stored);
    }
}

TEST_F(EntryDialogs, TheAddedFieldTakesTwentyNineCharacters) {
    std::strcpy(Main().YourBirthdate, "05/21/94");
    QString kept;
    WhenModal(kEntryWithOwnDialog, [&](QWidget& entry) {
        // Of the 35 digits the first 29 are kept and the rest dropped; the text is not refused as
        // a whole.
        TypeInto(entry, kOwnBirthdateId, QString(35, '1'));
        kept = FieldOf(entry, kOwnBirthdateId)->text();
        PressKey(entry, Qt::Key_Escape);
    });
    PressCompatibility();
    EXPECT_EQ(kept, QString(29, '1'));
}

// Every template field of both dialogs, by dialog and id.
struct TemplateField {
    const char* dialog;
    int id;
};

// The own-date field of the later dialog is left out, as it is not the template's and has its
// fixed limit tested above.
const TemplateField kTemplateFields[] = {
    {kEntryDialog, kOwnBirthdateId},
    {kEntryDialog, kPartnerBirthdateId},
    {kEntryWithOwnDialog, kPartnerBirthdateId},
};

TEST_F(EntryDialogs, TemplateFieldsTakeOnlyWhatTheirWidthShows) {
    const QString typed(39, '0');
    for (const TemplateField& f : kTemplateFields) {
        SCOPED_TRACE(std::string(f.dialog) + " field " + std::to_string(f.id));
        std::strcpy(Main().YourBirthdate,
                    std::strcmp(f.dialog, kEntryWithOwnDialog) ? "" : "05/21/94");
        WhenModal(f.dialog, [&](QWidget& entry) {
            QLineEdit* field = FieldOf(entry, f.id);
            TypeInto(entry, f.id, typed);
            const QString kept = field->text();
            // Eight characters are a date such as 05/21/94, the least a field must hold; keeping
            // fewer than the 39 typed shows that the width did cut the text.
            EXPECT_GE(kept.size(), 8);
            EXPECT_LT(kept.size(), typed.size());
            // Inside the field's frame, and filling it but for less than two digits.
            const QFontMetrics metrics(field->font());
            const int inside = field->contentsRect().width();
            EXPECT_LE(metrics.horizontalAdvance(kept), inside);
            // Were a digit 8 pixels wide and the inside 120, 14 or 15 digits would pass: 13 take
            // 104, which is not more than 120 - 16, and 16 take 128, which is too wide.
            EXPECT_GT(metrics.horizontalAdvance(kept), inside - 2 * metrics.horizontalAdvance('0'));
            PressKey(entry, Qt::Key_Escape);
        });
        PressCompatibility();
    }
}

}  // namespace
