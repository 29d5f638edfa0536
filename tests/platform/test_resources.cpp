/*
 * Holds the dialog templates, the icon and the font paths that the platform tests run against.
 * Each control array is a constant that one kDialogs entry takes up, and kDialogs and kIcons in
 * turn fill the single table that TestResources returns. TestTemplate searches the same kDialogs,
 * so the numbers a test reads there are those in the table.
 */
#include "test_resources.h"

#include <array>
#include <cstring>
#include <stdexcept>

#include "platform/windows_types.h"

namespace {

constexpr std::uint32_t kWindow = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr std::uint32_t kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// Texts carry WS_GROUP but no WS_TABSTOP; only the button and field styles ask for a tab stop.
constexpr std::uint32_t kLeft = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
constexpr std::uint32_t kCentre = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_CENTER;
constexpr std::uint32_t kIcon = WS_CHILD | WS_VISIBLE | SS_ICON;
constexpr std::uint32_t kFrame = WS_CHILD | WS_VISIBLE | SS_BLACKFRAME;
constexpr std::uint32_t kField = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT;

constexpr auto B = ControlClass::Button;
constexpr auto S = ControlClass::Static;
constexpr auto E = ControlClass::Edit;

// For an SS_ICON control the text is the icon's name, so "ICON_T" must match the entry in kIcons.
constexpr std::array<ControlTemplate, 5> kMainControls = {{
    {B, kFirstButtonId, "&Compatibility", 78, 26, 50, 14, kButtonStyle},
    {B, kSecondButtonId, "&About", 85, 52, 36, 14, kButtonStyle},
    {S, -1, "ICON_T", 20, 19, 16, 16, kIcon},
    {S, kMainTextId, "Caption text", 20, 40, 40, 10, kLeft},
    {S, -1, "", 10, 10, 57, 74, kFrame},
}};

// The first edit lacks ES_AUTOHSCROLL, the style that lets text run past the box, and the second
// has it. The last button spells out its style because kButtonStyle would make it a tab stop.
constexpr std::array<ControlTemplate, 7> kBothControls = {{
    {E, kNarrowEditId, "", 62, 9, 68, 12, kField},
    {E, kScrollingEditId, "", 70, 25, 60, 12, kField | ES_AUTOHSCROLL},
    {S, -1, "Your Birthdate:", 10, 11, 50, 10, kLeft},
    {B, IDOK, "&OK", 27, 95, 32, 14, kButtonStyle},
    {B, IDCANCEL, "&Cancel", 85, 95, 32, 14, kButtonStyle},
    {S, kCentredTextId, "05/21/94", 13, 71, 114, 8, kCentre},
    {B, kNoStopButtonId, "&Not a stop", 13, 80, 40, 12, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON},
}};

constexpr std::array<ControlTemplate, 2> kOkOnlyControls = {{
    {B, IDOK, "&OK", 42, 97, 35, 14, kButtonStyle},
    {B, kOtherButtonId, "&Help", 138, 97, 35, 14, kButtonStyle},
}};

// The OK button is sound, so the icon name, absent from kIcons, is the one thing that can fail
// here.
constexpr std::array<ControlTemplate, 2> kBrokenControls = {{
    {B, IDOK, "&OK", 10, 10, 30, 14, kButtonStyle},
    {S, -1, "NO_SUCH_ICON", 50, 10, 16, 16, kIcon},
}};

constexpr std::array<ControlTemplate, 6> kTextsControls = {{
    {S, 11, "His/Her Birthdate:", 10, 26, 58, 10, kLeft},
    {S, 12, "Type the birthdate, using the following ", 9, 49, 124, 10, kLeft},
    {S, 13, "------------------------------------------------------------", 10, 41, 122, 7, kLeft},
    {S, 14, "----------------------------------------------------------------------", 3, 36, 142, 8,
     kLeft},
    {S, 15, "Verison 1.15", 3, 16, 142, 10, kCentre},
    {B, kLongCaptionButtonId, "&Compatibility", 78, 26, 50, 14, kButtonStyle},
}};

// The names must equal the template names in the header character for character, since
// TestTemplate compares text.
constexpr std::array<DialogTemplate, 5> kDialogs = {{
    {"MAIN", "Test Main", 10, 8, 142, 93, kWindow, kMainControls},
    {"BOTH", "Input Both", 23, 42, 140, 115, kWindow, kBothControls},
    {"OKONLY", "Result Like", -15, 34, 210, 121, kWindow, kOkOnlyControls},
    {"BROKEN", "Broken", 5, 5, 80, 40, kWindow, kBrokenControls},
    {"TEXTS", "Texts", 0, 0, 150, 60, kWindow, kTextsControls},
}};

// Red on the left half, blue on the right, a transparent top row.
constexpr std::array<std::uint32_t, 16> kPalette = {
    0x000000, kTestIconRed, kTestIconBlue, 0xffffff, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
};
constexpr const char* kTransparentRow = "................................";
// Each character is a palette index as a hex digit: sixteen 1s (red), fifteen 2s (blue) and one f,
// entry 15, which is 0. A check for blue must therefore keep off the last column.
constexpr const char* kHalfRow = "1111111111111111222222222222222f";
constexpr std::array<const char*, 32> kRows = {
    kTransparentRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow,
    kHalfRow,        kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow,
    kHalfRow,        kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow,
    kHalfRow,        kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow, kHalfRow,
};
const std::array<IconImage, 1> kIcons = {{{"ICON_T", kPalette, kRows}}};

}  // namespace

// The table is built on the first call and lives until the program ends, so callers may keep the
// reference.
const ResourceTable& TestResources() {
    static const ResourceTable table = {
        .dialogs = kDialogs,
        .icons = kIcons,
        .systemFont = ":/platform-tests/system.ttf",
        .fixedFont = ":/platform-tests/fixed.ttf",
    };
    return table;
}

// An unknown name throws, so a mistyped one fails its test at once. The name must not be null.
const DialogTemplate& TestTemplate(const char* name) {
    for (const DialogTemplate& dialog : kDialogs) {
        if (std::strcmp(dialog.name, name) == 0) return dialog;
    }
    throw std::invalid_argument(name);
}
