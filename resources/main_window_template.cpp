#include "resources/dialog_styles.h"
#include "resources/program_resources.h"

namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind     id     text              x   y    cx  cy  style
    {kButton, 101,   "&Compatibility", 78, 26,  50, 14, kPushButton},
    {kButton, 102,   "&About",         85, 52,  36, 14, kPushButton},
    {kStatic, kNoId, "ICON_2",         20, 19,  16, 16, kIconPicture},
    {kStatic, kNoId, "ICON_3",         40, 19,  16, 16, kIconPicture},
    {kStatic, kNoId, "ICON_2",         20, 39,  16, 16, kIconPicture},
    {kStatic, kNoId, "ICON_2",         40, 39,  16, 16, kIconPicture},
    {kStatic, kNoId, "ICON_3",         20, 59,  16, 16, kIconPicture},
    {kStatic, kNoId, "ICON_3",         40, 59,  16, 16, kIconPicture},
    {kStatic, kNoId, "",               10, 10,  57, 74, kBlackFrame},
};
// clang-format on

}  // namespace

const DialogTemplate kMainWindowTemplate = {
    "DIALOG_1", "Pairlore", 59, 36, 142, 93, kDialogWindow, kControls,
};
