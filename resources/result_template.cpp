#include "resources/dialog_styles.h"
#include "resources/program_resources.h"

namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind     id   text      x    y   cx  cy  style
    {kButton, 1,   "&OK",    42,  97, 35, 14, kPushButton},
    {kButton, 301, "&Help",  138, 97, 35, 14, kPushButton},
};
// clang-format on

}  // namespace

const DialogTemplate kResultTemplate = {
    "DIALOG_3", "Compatibility", -15, 34, 210, 121, kDialogWindow, kControls,
};
