/*
 * Turns a key press into a dialog command. The owner's template name selects the table, the held
 * modifiers become a bit mask, and the first entry that matches both mask and key has its command
 * sent. Without an owner or a table the key is reported as not taken.
 */
#include "platform/accelerators.h"

#include <QKeyEvent>

#include "platform/dialog.h"
#include "platform/dialog_widget.h"
#include "platform/menu_resources.h"

namespace {

constexpr WORD kAcceleratorNotification = 1;

std::uint8_t HeldModifiers(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers();
    std::uint8_t modifiers = 0;
    if (held & Qt::ShiftModifier) modifiers |= FSHIFT;
    if (held & Qt::ControlModifier) modifiers |= FCONTROL;
    if (held & Qt::AltModifier) modifiers |= FALT;
    return modifiers;
}

// Letters and digits have the key codes of their upper-case characters.
bool IsKey(const QKeyEvent& key, char wanted) {
    const bool letter = wanted >= 'A' && wanted <= 'Z';
    const bool digit = wanted >= '0' && wanted <= '9';
    return (letter || digit) && key.key() == wanted;
}

}  // namespace

bool TranslateAccelerator(DialogWidget& dialog, const QKeyEvent& key) {
    const TDialog* owner = dialog.Dialog();
    const AcceleratorTable* table = owner ? FindAccelerators(owner->TemplateName()) : nullptr;
    if (!table) return false;
    const std::uint8_t held = HeldModifiers(key);
    for (const AcceleratorKey& accelerator : table->keys) {
        // The masks must be equal, not just overlap: an entry with FCONTROL alone does not answer
        // to Ctrl+Shift and its letter.
        if (accelerator.modifiers != held || !IsKey(key, accelerator.key)) continue;
        dialog.Command(accelerator.id, kAcceleratorNotification);
        return true;
    }
    return false;
}
