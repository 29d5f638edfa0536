// The program's resource table: what the windows are built from.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "platform/dialog.h"
#include "platform/qt_bridge.h"
#include "platform/resources.h"
#include "platform/windows_types.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "tests/support/case_name.h"

namespace {

constexpr std::uint32_t kDialogStyle = 0x80C80080;

struct DialogCase {
    const char* name;
    const char* caption;
    int x, y, cx, cy;
    std::size_t controls;
};

const DialogCase kDialogs[] = {
    {kMainWindowDialog, "Pairlore", 59, 36, 142, 93, 9},
    {kEntryDialog, "Input Birthdates", 23, 42, 140, 115, 10},
    {kResultDialog, "Compatibility", -15, 34, 210, 121, 2},
    {kEntryWithOwnDialog, "Input Birthdates", 23, 42, 140, 115, 9},
    {kAboutDialog, "About", 31, 24, 145, 150, 13},
};

TEST(ResourceTable, HoldsTheFiveDialogsWithTheirFrames) {
    EXPECT_EQ(ProgramResources().dialogs.size(), std::size(kDialogs));
    for (const DialogCase& c : kDialogs) {
        SCOPED_TRACE(c.name);
        const DialogTemplate* t = FindDialogTemplate(c.name);
        ASSERT_NE(t, nullptr);
        EXPECT_STREQ(t->caption, c.caption);
        EXPECT_EQ(t->x, c.x);
        EXPECT_EQ(t->y, c.y);
        EXPECT_EQ(t->cx, c.cx);
        EXPECT_EQ(t->cy, c.cy);
        EXPECT_EQ(t->style, kDialogStyle);
        EXPECT_EQ(t->style & WS_VISIBLE, 0u);
        EXPECT_EQ(t->controls.size(), c.controls);
    }
}

struct ControlCase {
    const char* dialog;
    std::size_t index;  // template order
    ControlClass kind;
    int id;
    std::string_view text;
    int x, y, cx, cy;
    std::uint32_t style;
};

constexpr std::uint32_t kButton = 0x50010000;  // child, visible, tab stop, push button
constexpr std::uint32_t kEdit = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT;
constexpr std::uint32_t kLeft = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
constexpr std::uint32_t kCentre = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER;
constexpr std::uint32_t kIcon = WS_CHILD | WS_VISIBLE | SS_ICON;
constexpr std::uint32_t kFrame = WS_CHILD | WS_VISIBLE | SS_BLACKFRAME;
const std::string kHyphens60(60, '-');
const std::string kHyphens70(70, '-');
constexpr auto B = ControlClass::Button;
constexpr auto S = ControlClass::Static;
constexpr auto E = ControlClass::Edit;

const ControlCase kControls[] = {
    {kMainWindowDialog, 0, B, kCompatibilityButtonId, "&Compatibility", 78, 26, 50, 14, kButton},
    {kMainWindowDialog, 1, B, kAboutButtonId, "&About", 85, 52, 36, 14, kButton},
    {kMainWindowDialog, 2, S, -1, kHeartIconName, 20, 19, 16, 16, kIcon},
    {kMainWindowDialog, 3, S, -1, kStarIconName, 40, 19, 16, 16, kIcon},
    {kMainWindowDialog, 4, S, -1, kHeartIconName, 20, 39, 16, 16, kIcon},
    {kMainWindowDialog, 5, S, -1, kHeartIconName, 40, 39, 16, 16, kIcon},
    {kMainWindowDialog, 6, S, -1, kStarIconName, 20, 59, 16, 16, kIcon},
    {kMainWindowDialog, 7, S, -1, kStarIconName, 40, 59, 16, 16, kIcon},
    {kMainWindowDialog, 8, S, -1, "", 10, 10, 57, 74, kFrame},
    {kEntryDialog, 0, S, -1, "Your Birthdate:", 10, 11, 50, 10, kLeft},
    {kEntryDialog, 1, S, -1, "His/Her Birthdate:", 10, 26, 58, 10, kLeft},
    {kEntryDialog, 2, E, kOwnBirthdateId, "", 62, 9, 68, 12, kEdit},
    {kEntryDialog, 3, E, kPartnerBirthdateId, "", 70, 25, 60, 12, kEdit},
    {kEntryDialog, 4, S, -1, "Type the birthdate, using the following ", 9, 49, 124, 10, kLeft},
    {kEntryDialog, 5, S, -1, "formate:    ", 9, 59, 122, 10, kLeft},
    {kEntryDialog, 6, B, IDOK, "&OK", 27, 95, 32, 14, kButton},
    {kEntryDialog, 7, B, IDCANCEL, "&Cancel", 85, 95, 32, 14, kButton},
    {kEntryDialog, 8, S, -1, kHyphens60, 10, 41, 122, 7, kLeft},
    {kEntryDialog, 9, S, -1, "05/21/94", 13, 71, 114, 8, kCentre},
    {kResultDialog, 0, B, IDOK, "&OK", 42, 97, 35, 14, kButton},
    {kResultDialog, 1, B, kHelpButtonId, "&Help", 138, 97, 35, 14, kButton},
    {kEntryWithOwnDialog, 0, E, kPartnerBirthdateId, "", 70, 25, 60, 12, kEdit},
    {kEntryWithOwnDialog, 1, B, IDOK, "&OK", 27, 95, 32, 14, kButton},
    {kEntryWithOwnDialog, 2, B, IDCANCEL, "&Cancel", 85, 95, 32, 14, kButton},
    {kEntryWithOwnDialog, 3, S, -1, "Your Birthdate:", 10, 11, 50, 10, kLeft},
    {kEntryWithOwnDialog, 4, S, -1, "His/Her Birthdate:", 10, 26, 58, 10, kLeft},
    {kEntryWithOwnDialog, 5, S, -1, "Type the birthdate, using the following", 9, 49, 124, 10,
     kLeft},
    {kEntryWithOwnDialog, 6, S, -1, "05/21/94", 13, 71, 114, 8, kCentre},
    {kEntryWithOwnDialog, 7, S, -1, "formate:", 9, 59, 122, 10, kLeft},
    {kEntryWithOwnDialog, 8, S, -1, kHyphens60, 10, 41, 122, 7, kLeft},
    {kAboutDialog, 0, S, -1, "Pairlore", 3, 6, 142, 10, kCentre},
    {kAboutDialog, 1, S, -1, "Verison 1.15", 3, 16, 142, 10, kCentre},
    {kAboutDialog, 2, S, -1, kHyphens70, 3, 36, 142, 8, kLeft},
    {kAboutDialog, 3, S, -1, {}, 3, 46, 142, 8, kCentre},
    {kAboutDialog, 4, S, -1, {}, 3, 56, 142, 8, kCentre},
    {kAboutDialog, 5, S, -1, {}, 3, 86, 142, 10, kCentre},
    {kAboutDialog, 6, B, IDOK, "&OK", 61, 129, 30, 14, kButton},
    {kAboutDialog, 7, S, -1, {}, 3, 96, 142, 8, kCentre},
    {kAboutDialog, 8, S, -1, {}, 3, 106, 142, 8, kCentre},
    {kAboutDialog, 9, S, -1, kAboutIconName, 10, 14, 16, 16, kIcon},
    {kAboutDialog, 10, S, -1, {}, 3, 26, 142, 10, kCentre},
    {kAboutDialog, 11, S, -1, {}, 3, 66, 142, 8, kCentre},
    {kAboutDialog, 12, S, -1, "", 20, 80, 107, 41, kFrame},
};

TEST(ResourceTable, ControlsStandInTemplateOrderAsLaidOut) {
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(std::string(c.dialog) + " #" + std::to_string(c.index + 1));
        const DialogTemplate* t = FindDialogTemplate(c.dialog);
        ASSERT_NE(t, nullptr);
        ASSERT_LT(c.index, t->controls.size());
        const ControlTemplate& control = t->controls[c.index];
        EXPECT_EQ(control.kind, c.kind);
        EXPECT_EQ(control.id, c.id);
        // The About lines of free choice only need to say something.
        if (c.text.data() == nullptr) {
            EXPECT_GT(std::string_view(control.text).size(), 5u);
        } else {
            EXPECT_EQ(std::string_view(control.text), c.text);
        }
        EXPECT_EQ(control.x, c.x);
        EXPECT_EQ(control.y, c.y);
        EXPECT_EQ(control.cx, c.cx);
        EXPECT_EQ(control.cy, c.cy);
        EXPECT_EQ(control.style, c.style);
    }
}

TEST(ResourceTable, NoButtonIsTheDefaultOne) {
    for (const DialogTemplate& t : ProgramResources().dialogs) {
        for (const ControlTemplate& c : t.controls) {
            if (c.kind == ControlClass::Button) {
                EXPECT_EQ(c.style & BS_DEFPUSHBUTTON, 0u) << t.name;
            }
        }
    }
}

// Built, every template's texts show whole in the system font: measured, not counted.
TEST(ResourceTable, EveryTextFitsItsControlInTheSystemFont) {
    for (const DialogTemplate& t : ProgramResources().dialogs) {
        TDialog dialog(nullptr, t.name);
        ASSERT_TRUE(dialog.Create()) << t.name;
        const QWidget* window = WindowWidget(dialog.HWindow);
        for (const QLabel* label : window->findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
                << t.name << ": " << label->text().toStdString();
            EXPECT_LE(metrics.height(), label->height())
                << t.name << ": " << label->text().toStdString();
        }
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            const QFontMetrics metrics(button->font());
            const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin);
            const QString caption = QString(button->text()).remove('&');
            EXPECT_LE(metrics.horizontalAdvance(caption) + 2 * margin, button->width())
                << t.name << ": " << caption.toStdString();
            EXPECT_LE(metrics.height(), button->height())
                << t.name << ": " << caption.toStdString();
        }
    }
}

// The one place the outward names and numbers stand: templates and icons are looked up by
// these names, and the controls answer to these ids.
TEST(ResourceTable, NamesAndIdsAreTheOutwardOnes) {
    const std::pair<const char*, std::string_view> names[] = {
        {kMainWindowDialog, "DIALOG_1"},   {kEntryDialog, "DIALOG_2"}, {kResultDialog, "DIALOG_3"},
        {kEntryWithOwnDialog, "DIALOG_4"}, {kAboutDialog, "DIALOG_5"}, {kAboutIconName, "ICON_1"},
        {kHeartIconName, "ICON_2"},        {kStarIconName, "ICON_3"},
    };
    for (const auto& [name, outward] : names)
        EXPECT_EQ(name, outward);
    const std::pair<int, int> ids[] = {
        {kCompatibilityButtonId, 101}, {kAboutButtonId, 102}, {kOwnBirthdateId, 201},
        {kPartnerBirthdateId, 202},    {kHelpButtonId, 301},
    };
    for (const auto& [id, outward] : ids)
        EXPECT_EQ(id, outward);
}

TEST(ResourceTable, UnknownNamesFindNothing) {
    EXPECT_EQ(FindDialogTemplate("DIALOG_6"), nullptr);
    EXPECT_EQ(FindDialogTemplate("dialog_1"), nullptr);
    EXPECT_EQ(FindIcon("ICON_4"), nullptr);
}

class Icons : public testing::TestWithParam<const char*> {};

TEST_P(Icons, AreThirtyTwoSquareInSixteenColours) {
    const IconImage* icon = FindIcon(GetParam());
    ASSERT_NE(icon, nullptr);
    std::set<char> used;
    int opaque = 0;
    for (const char* row : icon->rows) {
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(std::string_view(row).size(), 32u) << row;
        for (const char* p = row; *p; ++p) {
            const bool index = (*p >= '0' && *p <= '9') || (*p >= 'a' && *p <= 'f');
            ASSERT_TRUE(index || *p == '.') << "bad pixel " << *p;
            if (index) {
                used.insert(*p);
                ++opaque;
            }
        }
    }
    // A picture, not a block or a speck: between a quarter and nine tenths of the square.
    EXPECT_GT(opaque, 32 * 32 / 4);
    EXPECT_LT(opaque, 32 * 32 * 9 / 10);
    EXPECT_GE(used.size(), 4u);
    for (std::uint32_t colour : icon->palette)
        EXPECT_LE(colour, 0xffffffu);
}

INSTANTIATE_TEST_SUITE_P(AllThree, Icons,
                         testing::Values(kAboutIconName, kHeartIconName, kStarIconName), TextName);

TEST(ResourceTable, TheFontIsBuiltInAndLoads) {
    const char* path = ProgramResources().systemFont;
    ASSERT_NE(path, nullptr);
    QFile font(path);
    ASSERT_TRUE(font.exists()) << path;
    const int id = QFontDatabase::addApplicationFont(path);
    ASSERT_GE(id, 0);
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains("Liberation Sans"));
}

}  // namespace
