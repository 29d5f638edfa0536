#include "resources/dialog_styles.h"
#include "resources/program_resources.h"

namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind     id             text      x    y   cx  cy  style
    {kButton, IDOK,          "&OK",    42,  97, 35, 14, kPushButton},
    {kButton, kHelpButtonId, "&Help",  138, 97, 35, 14, kPushButton},
};
// clang-format on

}  // namespace

const DialogTemplate kResultTemplate = {
    kResultDialog, "Compatibility", -15, 34, 210, 121, kDialogWindow, kControls,
};
