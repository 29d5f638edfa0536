// The program's resource table: what the windows are built from.
#include <gtest/gtest.h>

#include <QFile>
#include <QFontDatabase>
#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "platform/resources.h"
#include "resources/program_resources.h"

namespace {

constexpr std::uint32_t kDialogStyle = 0x80C80080;

struct DialogCase {
    const char* name;
    const char* caption;
    int x, y, cx, cy;
    std::size_t controls;
};

const DialogCase kDialogs[] = {
    {"DIALOG_1", "Pairlore", 59, 36, 142, 93, 9},
    {"DIALOG_2", "Input Birthdates", 23, 42, 140, 115, 10},
    {"DIALOG_3", "Compatibility", -15, 34, 210, 121, 2},
    {"DIALOG_4", "Input Birthdates", 23, 42, 140, 115, 9},
    {"DIALOG_5", "About", 31, 24, 145, 150, 13},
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
    {"DIALOG_1", 0, B, 101, "&Compatibility", 78, 26, 50, 14, kButton},
    {"DIALOG_1", 1, B, 102, "&About", 85, 52, 36, 14, kButton},
    {"DIALOG_1", 2, S, -1, "ICON_2", 20, 19, 16, 16, kIcon},
    {"DIALOG_1", 3, S, -1, "ICON_3", 40, 19, 16, 16, kIcon},
    {"DIALOG_1", 4, S, -1, "ICON_2", 20, 39, 16, 16, kIcon},
    {"DIALOG_1", 5, S, -1, "ICON_2", 40, 39, 16, 16, kIcon},
    {"DIALOG_1", 6, S, -1, "ICON_3", 20, 59, 16, 16, kIcon},
    {"DIALOG_1", 7, S, -1, "ICON_3", 40, 59, 16, 16, kIcon},
    {"DIALOG_1", 8, S, -1, "", 10, 10, 57, 74, kFrame},
    {"DIALOG_2", 0, S, -1, "Your Birthdate:", 10, 11, 50, 10, kLeft},
    {"DIALOG_2", 1, S, -1, "His/Her Birthdate:", 10, 26, 58, 10, kLeft},
    {"DIALOG_2", 2, E, 201, "", 62, 9, 68, 12, kEdit},
    {"DIALOG_2", 3, E, 202, "", 70, 25, 60, 12, kEdit},
    {"DIALOG_2", 4, S, -1, "Type the birthdate, using the following ", 9, 49, 124, 10, kLeft},
    {"DIALOG_2", 5, S, -1, "formate:    ", 9, 59, 122, 10, kLeft},
    {"DIALOG_2", 6, B, 1, "&OK", 27, 95, 32, 14, kButton},
    {"DIALOG_2", 7, B, 2, "&Cancel", 85, 95, 32, 14, kButton},
    {"DIALOG_2", 8, S, -1, kHyphens60, 10, 41, 122, 7, kLeft},
    {"DIALOG_2", 9, S, -1, "05/21/94", 13, 71, 114, 8, kCentre},
    {"DIALOG_3", 0, B, 1, "&OK", 42, 97, 35, 14, kButton},
    {"DIALOG_3", 1, B, 301, "&Help", 138, 97, 35, 14, kButton},
    {"DIALOG_4", 0, E, 202, "", 70, 25, 60, 12, kEdit},
    {"DIALOG_4", 1, B, 1, "&OK", 27, 95, 32, 14, kButton},
    {"DIALOG_4", 2, B, 2, "&Cancel", 85, 95, 32, 14, kButton},
    {"DIALOG_4", 3, S, -1, "Your Birthdate:", 10, 11, 50, 10, kLeft},
    {"DIALOG_4", 4, S, -1, "His/Her Birthdate:", 10, 26, 58, 10, kLeft},
    {"DIALOG_4", 5, S, -1, "Type the birthdate, using the following", 9, 49, 124, 10, kLeft},
    {"DIALOG_4", 6, S, -1, "05/21/94", 13, 71, 114, 8, kCentre},
    {"DIALOG_4", 7, S, -1, "formate:", 9, 59, 122, 10, kLeft},
    {"DIALOG_4", 8, S, -1, kHyphens60, 10, 41, 122, 7, kLeft},
    {"DIALOG_5", 0, S, -1, "Pairlore", 3, 6, 142, 10, kCentre},
    {"DIALOG_5", 1, S, -1, "Verison 1.15", 3, 16, 142, 10, kCentre},
    {"DIALOG_5", 2, S, -1, kHyphens70, 3, 36, 142, 8, kLeft},
    {"DIALOG_5", 3, S, -1, {}, 3, 46, 142, 8, kCentre},
    {"DIALOG_5", 4, S, -1, {}, 3, 56, 142, 8, kCentre},
    {"DIALOG_5", 5, S, -1, {}, 3, 86, 142, 10, kCentre},
    {"DIALOG_5", 6, B, 1, "&OK", 61, 129, 30, 14, kButton},
    {"DIALOG_5", 7, S, -1, {}, 3, 96, 142, 8, kCentre},
    {"DIALOG_5", 8, S, -1, {}, 3, 106, 142, 8, kCentre},
    {"DIALOG_5", 9, S, -1, "ICON_1", 10, 14, 16, 16, kIcon},
    {"DIALOG_5", 10, S, -1, {}, 3, 26, 142, 10, kCentre},
    {"DIALOG_5", 11, S, -1, {}, 3, 66, 142, 8, kCentre},
    {"DIALOG_5", 12, S, -1, "", 20, 80, 107, 41, kFrame},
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

TEST(ResourceTable, AboutLinesFitTheirWidth) {
    const DialogTemplate* about = FindDialogTemplate("DIALOG_5");
    ASSERT_NE(about, nullptr);
    for (const ControlTemplate& c : about->controls) {
        // A centred line has 142 units, about 40 characters of the system font.
        if (c.style == kCentre) {
            EXPECT_LE(std::string_view(c.text).size(), 40u) << c.text;
        }
    }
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

INSTANTIATE_TEST_SUITE_P(AllThree, Icons, testing::Values("ICON_1", "ICON_2", "ICON_3"));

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
