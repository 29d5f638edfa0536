#include "platform/resources.h"

#include <algorithm>

const DialogTemplate* FindDialogTemplate(std::string_view name) {
    const auto dialogs = ProgramResources().dialogs;
    const auto found = std::ranges::find_if(
        dialogs, [name](const DialogTemplate& d) { return d.name && name == d.name; });
    return found == dialogs.end() ? nullptr : &*found;
}

const IconImage* FindIcon(std::string_view name) {
    const auto icons = ProgramResources().icons;
    const auto found = std::ranges::find_if(
        icons, [name](const IconImage& i) { return i.name && name == i.name; });
    return found == icons.end() ? nullptr : &*found;
}
