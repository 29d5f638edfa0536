#pragma once
// Popup menus and accelerator keys among the program's resources. A dialog's context menu and
// its accelerator keys are the menu and the table that carry its template's name.

#include <cstdint>
#include <span>
#include <string_view>

// Accelerator modifiers.
inline constexpr std::uint8_t FSHIFT = 0x04;
inline constexpr std::uint8_t FCONTROL = 0x08;
inline constexpr std::uint8_t FALT = 0x10;

struct AcceleratorKey {
    char key;                // 'A'-'Z' or '0'-'9'
    std::uint8_t modifiers;  // FSHIFT, FCONTROL, FALT, exactly as they must be held
    int id;                  // the command the key sends
};

struct AcceleratorTable {
    const char* name;
    std::span<const AcceleratorKey> keys;
};

// The text marks the item's letter with '&'; what follows a tab is shown as its key. A checkable
// item shows a check mark while its window has it checked (CheckMenuItem).
struct MenuItemTemplate {
    const char* text;        // "&Copy\tCtrl+C"
    int id;                  // the command the item sends
    bool checkable = false;  // an on/off choice rather than a command
};

struct MenuTemplate {
    const char* name;
    std::span<const MenuItemTemplate> items;
};

const MenuTemplate* FindMenu(std::string_view name);
const AcceleratorTable* FindAccelerators(std::string_view name);
