#include "resources/dialog_styles.h"
#include "resources/program_resources.h"

namespace {

// clang-format off
constexpr ControlTemplate kControls[] = {
    // kind     id                      text              x   y   cx  cy  style
    {kButton, kCompatibilityButtonId, "&Compatibility", 78, 26, 50, 14, kPushButton},
    {kButton, kAboutButtonId,         "&About",         85, 52, 36, 14, kPushButton},
    {kStatic, kNoId,                  kHeartIconName,   20, 19, 16, 16, kIconPicture},
    {kStatic, kNoId,                  kStarIconName,    40, 19, 16, 16, kIconPicture},
    {kStatic, kNoId,                  kHeartIconName,   20, 39, 16, 16, kIconPicture},
    {kStatic, kNoId,                  kHeartIconName,   40, 39, 16, 16, kIconPicture},
    {kStatic, kNoId,                  kStarIconName,    20, 59, 16, 16, kIconPicture},
    {kStatic, kNoId,                  kStarIconName,    40, 59, 16, 16, kIconPicture},
    {kStatic, kNoId,                  "",               10, 10, 57, 74, kBlackFrame},
};
// clang-format on

}  // namespace

const DialogTemplate kMainWindowTemplate = {
    kMainWindowDialog, "Pairlore", 59, 36, 142, 93, kDialogWindow, kControls,
};
