/*
 * Keeps a pointer to the program's resource table, not a copy, and searches it by name. An empty
 * table stands in until UseResources is called, so earlier lookups return null.
 */
#include "platform/resources.h"

#include <algorithm>

namespace {

const ResourceTable kNoResources{};
const ResourceTable* resourcesInUse = &kNoResources;

}  // namespace

void UseResources(const ResourceTable& resources) {
    resourcesInUse = &resources;
}

const ResourceTable& Resources() {
    return *resourcesInUse;
}

const DialogTemplate* FindDialogTemplate(std::string_view name) {
    const auto dialogs = Resources().dialogs;
    // A null name is skipped, since comparing it would read through the null pointer.
    const auto found = std::ranges::find_if(
        dialogs, [name](const DialogTemplate& d) { return d.name && name == d.name; });
    // Points into the table itself, so it outlives the local span.
    return found == dialogs.end() ? nullptr : &*found;
}

const IconImage* FindIcon(std::string_view name) {
    const auto icons = Resources().icons;
    const auto found = std::ranges::find_if(
        icons, [name](const IconImage& i) { return i.name && name == i.name; });
    return found == icons.end() ? nullptr : &*found;
}
