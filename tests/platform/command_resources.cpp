/*
 * Supplies a resource table of four small dialogs, one menu and one set of accelerator keys, with
 * the icons and the system font borrowed from TestResources(). The arrays and the table have
 * static storage, so they outlast every test that uses them. The fixture remembers the table in
 * use, installs this one in SetUp and puts the remembered one back in TearDown.
 */
#include "command_resources.h"

#include <array>

#include "test_resources.h"

namespace {

constexpr std::uint32_t kWindow = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr std::uint32_t kButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
constexpr std::uint32_t kLeft = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
constexpr std::uint32_t kField = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT;

constexpr auto B = ControlClass::Button;
constexpr auto S = ControlClass::Static;
constexpr auto E = ControlClass::Edit;

constexpr std::array<ControlTemplate, 2> kCommandControls = {{
    {B, 1, "&OK", 10, 60, 32, 14, kButtonStyle},
    {B, 301, "&Help", 60, 60, 32, 14, kButtonStyle},
}};

// Order and coordinates both matter. "Second:" is made just before 601, yet "First:" (y 11 to 21)
// lies beside that field (y 9 to 21) and must win. "Below:" is above 603, so only its place in the
// order links them.
constexpr std::array<ControlTemplate, 12> kLabelControls = {{
    {S, -1, "First:", 10, 11, 30, 10, kLeft},
    {S, -1, "Second:", 10, 26, 30, 10, kLeft},
    {E, 601, "", 45, 9, 60, 12, kField},
    {E, 602, "", 45, 25, 60, 12, kField},
    {S, -1, "-------------------------", 10, 41, 100, 7, kLeft},
    {S, -1, "Below:", 10, 50, 60, 10, kLeft},
    {E, 603, "", 10, 62, 60, 12, kField},
    {S, -1, "ICON_T", 120, 10, 16, 16, WS_CHILD | WS_VISIBLE | SS_ICON},
    {S, -1, "", 115, 5, 26, 26, WS_CHILD | WS_VISIBLE | SS_BLACKFRAME},
    {S, -1, "   ", 10, 80, 60, 10, kLeft},
    {S, -1, "Hidden words", 10, 90, 60, 10, WS_CHILD | WS_GROUP | SS_LEFT},
    {B, 1, "&OK", 80, 90, 32, 14, kButtonStyle},
}};

// A label after the field and to its right names nothing.
constexpr std::array<ControlTemplate, 2> kUnlabelledControls = {{
    {E, 701, "", 10, 10, 60, 12, kField},
    {S, -1, "Right of it", 80, 11, 50, 10, kLeft},
}};

constexpr std::array<DialogTemplate, 4> kDialogs = {{
    {kCommandsTemplate, "Commands", 10, 10, 120, 80, kWindow, kCommandControls},
    {kNoMenuTemplate, "No Menu", 10, 10, 120, 80, kWindow, kCommandControls},
    {kLabelsTemplate, "Labels", 10, 10, 150, 110, kWindow, kLabelControls},
    {kUnlabelledTemplate, "Unlabelled", 10, 10, 150, 40, kWindow, kUnlabelledControls},
}};

constexpr std::array<MenuItemTemplate, 3> kItems = {{
    {"&Alpha\tCtrl+K", kAlphaCommand},
    {"&Beta", kBetaCommand},
    {"&Delta", kDeltaCommand, true},
}};
// Menus and keys are tied to a dialog by template name, so NOMENU gets neither although it shares
// its controls with COMMANDS.
constexpr std::array<MenuTemplate, 1> kMenus = {{{kCommandsTemplate, kItems}}};

constexpr std::array<AcceleratorKey, 3> kKeys = {{
    {'K', FCONTROL, kAlphaCommand},
    {'B', FCONTROL | FSHIFT, kBetaCommand},
    {'G', FALT, kGammaCommand},
}};
constexpr std::array<AcceleratorTable, 1> kAccelerators = {{{kCommandsTemplate, kKeys}}};

}  // namespace

const ResourceTable& CommandResources() {
    static const ResourceTable table = {
        .dialogs = kDialogs,
        .icons = TestResources().icons,
        .systemFont = TestResources().systemFont,
        .menus = kMenus,
        .accelerators = kAccelerators,
    };
    return table;
}

void CommandResourcesTest::SetUp() {
    // Keeps a pointer, not a copy, so the earlier table must outlive the test.
    previous_ = &Resources();
    UseResources(CommandResources());
}

void CommandResourcesTest::TearDown() {
    UseResources(*previous_);
}
