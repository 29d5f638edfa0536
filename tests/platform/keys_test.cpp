// The dialog keys, in a window that is not modal and in modal runs.

#include <QCoreApplication>
#include <QLineEdit>
#include <vector>

#include "platform/qt_bridge.h"
#include "probe.h"
#include "shown_probe.h"
#include "test_resources.h"
#include "tests/support/case_name.h"
#include "tests/support/modal_wait.h"
#include "tests/support/user_input.h"

namespace {

using KeysTest = ShownProbeTest<PlatformTest>;

TEST_F(KeysTest, TabAndShiftTabWalkTheTabStopsInOrderAndWrap) {
    QWidget& window = Shown(kBothTemplate, {});
    // The focus starts on the narrow edit, so the walk begins with the next stop. The fourth Tab
    // wraps from Cancel to the narrow edit, and the fifth goes on from there.
    const int forward[] = {kScrollingEditId, IDOK, IDCANCEL, kNarrowEditId, kScrollingEditId};
    for (int next : forward) {
        PressKey(window, Qt::Key_Tab);
        EXPECT_EQ(FocusedId(window), next);
    }
    // Goes on from where the forward walk ended, the scrolling edit, and wraps the other way, from
    // the first stop to the last.
    const int backward[] = {kNarrowEditId, IDCANCEL, IDOK};
    for (int next : backward) {
        PressKey(window, Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusedId(window), next);
    }
    // Shift+Tab can also come as a plain Tab with the Shift modifier, and this form has to step
    // back as well.
    PressKey(window, Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(FocusedId(window), kScrollingEditId);
}

struct ButtonKeyCase {
    const char* label;
    int tabs;  // from the first tab stop
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int pressed;
};

class ButtonKeyTest : public KeysTest, public ::testing::WithParamInterface<ButtonKeyCase> {};

TEST_P(ButtonKeyTest, PressesOneButton) {
    const ButtonKeyCase& c = GetParam();
    // The commands of the ids listed here are written down in dialog_, which the checks read
    // afterwards.
    QWidget& window = Shown(kMainTemplate, {kFirstButtonId, kSecondButtonId});
    for (int i = 0; i < c.tabs; ++i)
        PressKey(window, Qt::Key_Tab);
    PressKey(window, c.key, c.modifiers);
    // Comparing the whole list also shows that the key sent one command and not two.
    EXPECT_EQ(dialog_->commands, std::vector<int>{c.pressed}) << c.label;
    // A press by key reports the same as a click: BN_CLICKED in the high word and nothing in the
    // low one.
    EXPECT_EQ(dialog_->notifications, std::vector<LONG>{BN_CLICKED << 16});
}

// The main window has two tab stops, so two Tabs lead back to the first button. A letter alone
// works as a mnemonic here because the focus is on a button; an edit would take it as text.
INSTANTIATE_TEST_SUITE_P(
    MainWindowKeys, ButtonKeyTest,
    ::testing::Values(
        ButtonKeyCase{"enter on the first", 0, Qt::Key_Return, {}, kFirstButtonId},
        ButtonKeyCase{"keypad enter on the second", 1, Qt::Key_Enter, Qt::KeypadModifier,
                      kSecondButtonId},
        ButtonKeyCase{"space on the second", 1, Qt::Key_Space, {}, kSecondButtonId},
        ButtonKeyCase{"space after wrapping", 2, Qt::Key_Space, {}, kFirstButtonId},
        ButtonKeyCase{"alt+a from the first", 0, Qt::Key_A, Qt::AltModifier, kSecondButtonId},
        ButtonKeyCase{"alt+c from the second", 1, Qt::Key_C, Qt::AltModifier, kFirstButtonId},
        ButtonKeyCase{"a alone on a button", 0, Qt::Key_A, {}, kSecondButtonId},
        ButtonKeyCase{"shifted c on a button", 1, Qt::Key_C, Qt::ShiftModifier, kFirstButtonId}),
    LabelName<ButtonKeyCase>);

TEST_F(KeysTest, OtherLettersOnAButtonPressNothing) {
    QWidget& window = Shown(kMainTemplate, {kFirstButtonId, kSecondButtonId});
    PressKey(window, Qt::Key_X);
    PressKey(window, Qt::Key_X, Qt::AltModifier);
    EXPECT_TRUE(dialog_->commands.empty());
    EXPECT_EQ(FocusedId(window), kFirstButtonId);
}

TEST_F(KeysTest, EscapeDoesNothingWithoutControlTwo) {
    // IDCANCEL is listed although the template has no such control, so that a command 2 sent by
    // mistake would be seen.
    QWidget& window = Shown(kMainTemplate, {IDCANCEL, kFirstButtonId, kSecondButtonId});
    PressKey(window, Qt::Key_Escape);
    EXPECT_TRUE(dialog_->commands.empty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(KeysTest, LetterInAnEditIsTypedButAltLetterPressesTheButton) {
    QWidget& window = Shown(kBothTemplate, {IDOK, IDCANCEL, kNoStopButtonId});
    auto* edit = qobject_cast<QLineEdit*>(ControlOf(dialog_->HWindow, kNarrowEditId));
    ASSERT_EQ(window.focusWidget(), edit);
    PressKey(window, Qt::Key_C);
    PressKey(window, Qt::Key_O);
    EXPECT_EQ(edit->text(), "co");
    EXPECT_TRUE(dialog_->commands.empty());
    // The Tab walk over this template does not stop at kNoStopButtonId, yet its letter with Alt
    // still presses it.
    PressKey(window, Qt::Key_N, Qt::AltModifier);
    PressKey(window, Qt::Key_C, Qt::AltModifier);
    EXPECT_EQ(dialog_->commands, (std::vector<int>{kNoStopButtonId, IDCANCEL}));
    EXPECT_EQ(edit->text(), "co");
    EXPECT_EQ(window.focusWidget(), edit) << "a mnemonic does not move the focus";
}

TEST_F(KeysTest, EnterAndEscapeInAnEditActAsControlsOneAndTwo) {
    QWidget& window = Shown(kBothTemplate, {IDOK, IDCANCEL});
    PressKey(window, Qt::Key_Return);
    PressKey(window, Qt::Key_Escape);
    // Both ids have handlers, so the commands are written down and the window stays, where a modal
    // run would end by default.
    EXPECT_EQ(dialog_->commands, (std::vector<int>{1, 2}));
}

// Modal runs: what each key ends the dialog with, and whether CanClose was asked.
struct ModalKeyCase {
    const char* label;
    const char* templateName;
    int tabs;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int result;
    // In the cases below this is 1 where the run ends with 1 and 0 where it ends with 2: accepting
    // asks CanClose, cancelling does not.
    int canCloseCalls;
};

class ModalKeyTest : public PlatformTest, public ::testing::WithParamInterface<ModalKeyCase> {};

TEST_P(ModalKeyTest, EndsTheRun) {
    const ModalKeyCase& c = GetParam();
    auto* dialog = new ProbeDialog(nullptr, c.templateName);
    // No real count is -1, so the test fails if the callback did not get as far as reading it.
    int canCloseCalls = -1;
    WhenModal(c.templateName, [&](QWidget& window) {
        for (int i = 0; i < c.tabs; ++i)
            PressKey(window, Qt::Key_Tab);
        PressKey(window, c.key, c.modifiers);
        canCloseCalls = dialog->canCloseCalls;
    });
    EXPECT_EQ(application.ExecDialog(dialog), c.result) << c.label;
    EXPECT_EQ(canCloseCalls, c.canCloseCalls) << c.label;
}

// In kBothTemplate the Tabs lead from the narrow edit to the scrolling one, then to OK and to
// Cancel. Enter acts as OK from an edit, but on Cancel it presses Cancel and gives 2.
INSTANTIATE_TEST_SUITE_P(
    DialogKeys, ModalKeyTest,
    ::testing::Values(
        ModalKeyCase{"enter in an edit", kBothTemplate, 0, Qt::Key_Return, {}, 1, 1},
        ModalKeyCase{"enter in the other edit", kBothTemplate, 1, Qt::Key_Return, {}, 1, 1},
        ModalKeyCase{"enter on OK", kBothTemplate, 2, Qt::Key_Return, {}, 1, 1},
        ModalKeyCase{"enter on Cancel", kBothTemplate, 3, Qt::Key_Return, {}, 2, 0},
        ModalKeyCase{"space on Cancel", kBothTemplate, 3, Qt::Key_Space, {}, 2, 0},
        ModalKeyCase{"escape in an edit", kBothTemplate, 0, Qt::Key_Escape, {}, 2, 0},
        ModalKeyCase{"alt+o in an edit", kBothTemplate, 0, Qt::Key_O, Qt::AltModifier, 1, 1},
        ModalKeyCase{"alt+c in an edit", kBothTemplate, 0, Qt::Key_C, Qt::AltModifier, 2, 0},
        ModalKeyCase{"alt+f4", kBothTemplate, 0, Qt::Key_F4, Qt::AltModifier, 2, 0},
        ModalKeyCase{"enter on OK alone", kOkOnlyTemplate, 0, Qt::Key_Return, {}, 1, 1},
        ModalKeyCase{"o alone on Help", kOkOnlyTemplate, 1, Qt::Key_O, {}, 1, 1},
        ModalKeyCase{"alt+f4 without Cancel", kOkOnlyTemplate, 0, Qt::Key_F4, Qt::AltModifier, 2,
                     0}),
    LabelName<ModalKeyCase>);

TEST_F(KeysTest, EscapeLeavesADialogWithoutControlTwoOpen) {
    auto* dialog = new ProbeDialog(nullptr, kOkOnlyTemplate);
    bool openAfterEscape = false;
    WhenModal(kOkOnlyTemplate, [&](QWidget& window) {
        PressKey(window, Qt::Key_Escape);
        // Escape is tried with the focus on each of the two buttons, in case one of them treats it
        // differently.
        PressKey(window, Qt::Key_Tab);
        PressKey(window, Qt::Key_Escape);
        // Lets events that are still waiting arrive, so a close that was only queued would show
        // before the window is looked at.
        QCoreApplication::processEvents();
        openAfterEscape = window.isVisible();
        Click(window, 1);
    });
    EXPECT_EQ(application.ExecDialog(dialog), 1);
    EXPECT_TRUE(openAfterEscape);
}

TEST_F(KeysTest, RefusedCanCloseKeepsTheDialogOpen) {
    auto* dialog = new ProbeDialog(nullptr, kBothTemplate);
    dialog->allowClose = false;
    int asked = 0;
    bool open = false;
    WhenModal(kBothTemplate, [&](QWidget& window) {
        PressKey(window, Qt::Key_Return);
        Click(window, 1);
        QCoreApplication::processEvents();
        // Enter and the click each asked once and were refused, which makes two.
        asked = dialog->canCloseCalls;
        open = window.isVisible();
        // Cancelling does not ask CanClose, so it is the way out that remains; without it the run
        // would not end.
        PressKey(window, Qt::Key_Escape);
    });
    EXPECT_EQ(application.ExecDialog(dialog), 2);
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(open);
}

TEST_F(KeysTest, CloseBoxEndsWithTwoWithoutAsking) {
    for (const char* name : {kBothTemplate, kOkOnlyTemplate}) {
        auto* dialog = new ProbeDialog(nullptr, name);
        int asked = -1;
        WhenModal(name, [&](QWidget& window) {
            window.close();
            // Read after the close but before ExecDialog returns, because the dialog object is
            // gone by then.
            asked = dialog->canCloseCalls;
        });
        EXPECT_EQ(application.ExecDialog(dialog), 2) << name;
        EXPECT_EQ(asked, 0);
    }
}

TEST_F(KeysTest, HandlersOnOneAndTwoReplaceTheDefaults) {
    auto* dialog = new ProbeDialog(nullptr, kBothTemplate);
    dialog->Bind(1);
    dialog->Bind(2);
    int asked = -1;
    dialog->onCommand = [&](TMessage& message) {
        // Reports the failure but goes on, unlike ASSERT, which would leave the handler before the
        // EndDialog below and could keep the run open.
        if (message.Receiver != dialog->HWindow || message.Message != WM_COMMAND) {
            ADD_FAILURE() << "the message names another window or message";
        }
        // The click, Escape and the close box each arrive here as a command, and none of them ends
        // the run by itself any more. The third ends it with 7, a result that the defaults do not
        // give.
        if (dialog->commands.size() == 3) dialog->EndDialog(7);
    };
    WhenModal(kBothTemplate, [&](QWidget& window) {
        Click(window, 1);
        PressKey(window, Qt::Key_Escape);
        window.close();
        asked = dialog->canCloseCalls;
    });
    EXPECT_EQ(application.ExecDialog(dialog), 7);
    // CanClose belongs to the default answer to control 1, which the handler has replaced.
    EXPECT_EQ(asked, 0);
}

}  // namespace
