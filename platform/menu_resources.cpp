/*
 * Looks up menus and accelerator tables among the program's resources by exact name, upper and
 * lower case being distinct.
 */
#include "platform/menu_resources.h"

#include <algorithm>

#include "platform/resources.h"

namespace {

template <class Named>
const Named* FindNamed(std::span<const Named> table, std::string_view name) {
    // Nameless entries are passed over, and the first match wins.
    const auto found =
        std::ranges::find_if(table, [name](const Named& n) { return n.name && name == n.name; });
    return found == table.end() ? nullptr : &*found;
}

}  // namespace

const MenuTemplate* FindMenu(std::string_view name) {
    return FindNamed(Resources().menus, name);
}

const AcceleratorTable* FindAccelerators(std::string_view name) {
    return FindNamed(Resources().accelerators, name);
}
