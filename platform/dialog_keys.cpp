#include "platform/dialog_keys.h"

#include <QKeyEvent>
#include <QPushButton>

#include "platform/accelerators.h"
#include "platform/context_menu.h"
#include "platform/dialog_widget.h"
#include "platform/windows_types.h"

namespace {

constexpr Qt::KeyboardModifiers kChordModifiers =
    Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

bool IsEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The letter or digit a key stands for, as a mnemonic compares it.
QChar MnemonicLetter(const QKeyEvent& key) {
    const int code = key.key();
    if ((code >= Qt::Key_A && code <= Qt::Key_Z) || (code >= Qt::Key_0 && code <= Qt::Key_9)) {
        return QChar(code).toLower();
    }
    const QString text = key.text();
    return text.size() == 1 ? text.front().toLower() : QChar();
}

bool PressMnemonic(DialogWidget& dialog, const QKeyEvent& key) {
    const Qt::KeyboardModifiers chords = key.modifiers() & kChordModifiers;
    const bool withAlt = chords == Qt::AltModifier;
    // Alone, a letter is the edit's to type; only a focused button gives it to the mnemonics.
    if (!withAlt && (chords != Qt::NoModifier || !dialog.FocusedButton())) return false;
    const QChar letter = MnemonicLetter(key);
    if (letter.isNull() || !letter.isLetterOrNumber()) return false;
    QPushButton* button = dialog.ButtonWithMnemonic(letter);
    if (button) button->click();
    return button != nullptr || withAlt;
}

}  // namespace

bool HandleDialogKey(DialogWidget& dialog, const QKeyEvent& key) {
    const int code = key.key();
    const Qt::KeyboardModifiers chords = key.modifiers() & kChordModifiers;
    if (code == Qt::Key_Tab && chords == Qt::NoModifier) {
        dialog.MoveFocus(key.modifiers() & Qt::ShiftModifier ? -1 : 1);
        return true;
    }
    if (code == Qt::Key_Backtab && chords == Qt::NoModifier) {
        dialog.MoveFocus(-1);
        return true;
    }
    if (IsEnter(code) && chords == Qt::NoModifier) {
        QPushButton* button = dialog.FocusedButton();
        if (button) {
            button->click();
        } else {
            dialog.Command(IDOK);
        }
        return true;
    }
    if (code == Qt::Key_Escape && chords == Qt::NoModifier) {
        if (dialog.HasControl(IDCANCEL)) dialog.Command(IDCANCEL);
        return true;
    }
    if (code == Qt::Key_F4 && chords == Qt::AltModifier) {
        dialog.close();
        return true;
    }
    if (IsContextMenuKey(key) && ShowContextMenuFromKeyboard(dialog)) return true;
    if (TranslateAccelerator(dialog, key)) return true;
    return PressMnemonic(dialog, key);
}
