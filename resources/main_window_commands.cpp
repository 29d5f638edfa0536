#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

// One choice: the birth years the entry dialogs accept.
constexpr MenuItemTemplate kMainWindowMenuItems[] = {
    {"Birth Years up to 20&99", kWideYearsCommandId, true},
};

}  // namespace

const MenuTemplate kMainWindowMenu = {kMainWindowDialog, kMainWindowMenuItems};
