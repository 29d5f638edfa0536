// Modal runs through the module: end codes, the error report, the dialog object's end and the
// owner disabled meanwhile.

#include <QApplication>
#include <QtTest/QTest>
#include <memory>

#include "dialog_windows.h"
#include "platform/dialog_window.h"
#include "platform/edit.h"
#include "platform/qt_bridge.h"
#include "probe.h"
#include "test_resources.h"
#include "tests/support/case_name.h"
#include "tests/support/modal_wait.h"
#include "tests/support/user_input.h"

namespace {

// Keeps the number of live window objects from before each test. The tests compare with this
// number and not with zero, so objects that were alive already do not disturb the result.
class ExecTest : public PlatformTest {
  protected:
    void SetUp() override { liveBefore_ = TWindowsObject::LiveCount(); }
    int liveBefore_ = 0;
};

struct ErrorReport {
    QString text;
    QString caption;
    // Starts as a value the tests do not expect, so a report that was not filled in fails the
    // check for Critical.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool yesAndNoOnly = false;
    // Set by the callback alone, which tells a box that did not come from one with an empty text.
    bool seen = false;
};

// Reads the error box and answers it.
void ReadErrorBox(ErrorReport& report, QMessageBox::StandardButton answer) {
    // The callback runs later, inside ExecDialog, when this function has long returned. So the
    // answer is captured by value, while the report is the caller's object and must outlive the
    // run.
    WhenModal("MessageBox", [&report, answer](QWidget& widget) {
        auto* box = qobject_cast<QMessageBox*>(&widget);
        // A failed ASSERT leaves only this callback, not the test. The box is then neither read
        // nor answered here, and seen stays false.
        ASSERT_NE(box, nullptr);
        report.seen = true;
        report.text = box->text();
        report.caption = box->windowTitle();
        report.icon = box->icon();
        // Asking for both buttons shows that they are there; the size of 2 shows that there is no
        // third.
        report.yesAndNoOnly = box->buttons().size() == 2 && box->button(QMessageBox::Yes) &&
                              box->button(QMessageBox::No);
        Answer(widget, answer);
    });
}

TEST_F(ExecTest, ButtonsEndTheRunWithTheirIds) {
    for (int id : {1, 2}) {
        bool destroyed = false;
        // Nothing here deletes the dialog, because ExecDialog does. The flag lives outside the
        // object so that it can still be read after the object has gone.
        auto* dialog = new ProbeDialog(nullptr, kBothTemplate, &destroyed);
        // Arranged before the run: ExecDialog returns only once the dialog has ended, and this
        // click is what ends it.
        WhenModal(kBothTemplate, [id](QWidget& window) { Click(window, id); });
        EXPECT_EQ(application.ExecDialog(dialog), id);
        EXPECT_TRUE(destroyed) << "the dialog object is gone before ExecDialog returns";
        EXPECT_EQ(TWindowsObject::LiveCount(), liveBefore_);
        EXPECT_EQ(DialogWindowsLeft(), 0);
    }
}

TEST_F(ExecTest, DialogIsShownModalAndBuiltOnce) {
    auto* dialog = new ProbeDialog(nullptr, kOkOnlyTemplate);
    // These are filled in during the run, since neither the window nor the dialog object can be
    // asked afterwards. Each starts at a value other than the expected one, so a callback that did
    // not run fails the test.
    bool shown = false;
    Qt::WindowModality modality = Qt::NonModal;
    int setups = 0;
    WhenModal(kOkOnlyTemplate, [&](QWidget& window) {
        shown = window.isVisible();
        modality = window.windowModality();
        setups = dialog->setupCalls;
        Click(window, 1);
    });
    EXPECT_EQ(application.ExecDialog(dialog), 1);
    EXPECT_TRUE(shown);
    EXPECT_EQ(modality, Qt::ApplicationModal);
    EXPECT_EQ(setups, 1);
}

// A window manager activates a window a moment after the program asks; offscreen it comes at
// once. Five seconds allow for a loaded machine.
bool BecomesActive(const QWidget& window) {
    return QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 5000);
}

// As the user has it: the owner is the active window when its dialog comes, and the dialog is
// clicked once it is in front. A dialog ended before it was ever active hands nothing back,
// so that a program does not take the activation from wherever the user has gone meanwhile.
TEST_F(ExecTest, OwnerIsDisabledDuringTheRunAndEnabledAfter) {
    // The owner stays on the stack and outlives the run. Only the dialog given to ExecDialog comes
    // from new, because ExecDialog destroys it.
    ProbeDialog owner(nullptr, kMainTemplate);
    ASSERT_TRUE(owner.Create());
    QWidget* ownerWindow = WindowWidget(owner.HWindow);
    ShowDialogWindow(owner, SW_SHOWNORMAL);
    ASSERT_TRUE(BecomesActive(*ownerWindow)) << "the owner is active before the run";
    bool ownerEnabledDuring = true;
    bool dialogEnabledDuring = false;
    bool dialogActive = false;
    WhenModal(kBothTemplate, [&](QWidget& window) {
        // Has to be read during the run, as the owner is enabled again when ExecDialog returns.
        ownerEnabledDuring = ownerWindow->isEnabled();
        dialogEnabledDuring = window.isEnabled();
        // Waits for the activation before the click. Ended earlier, the dialog would have no
        // activation to hand back, and the last check on the owner would fail.
        dialogActive = BecomesActive(window);
        Click(window, 2);
    });
    EXPECT_EQ(application.ExecDialog(new ProbeDialog(&owner, kBothTemplate)), 2);
    EXPECT_FALSE(ownerEnabledDuring);
    EXPECT_TRUE(dialogEnabledDuring);
    EXPECT_TRUE(dialogActive) << "the dialog takes the activation from its owner";
    EXPECT_TRUE(ownerWindow->isEnabled());
    EXPECT_TRUE(BecomesActive(*ownerWindow)) << "the owner is active again";
    EXPECT_TRUE(owner.Children().empty()) << "the finished dialog left its owner's children";
}

TEST_F(ExecTest, NoObjectGivesTwoWithoutReport) {
    // No answer is arranged for an error box, since none should come. The result is 2, the same as
    // for a cancelled dialog.
    EXPECT_EQ(application.ExecDialog(nullptr), 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ExecTest, InvalidObjectIsReportedDestroyedAndGivesTwo) {
    bool destroyed = false;
    auto* dialog = new ProbeDialog(nullptr, kBothTemplate, &destroyed);
    // The template itself can be built, so the error comes from the object's own state, and the
    // report names this code, -2.
    dialog->Status = EM_OUTOFMEMORY;
    ErrorReport report;
    ReadErrorBox(report, QMessageBox::Yes);
    // An object that was invalid beforehand gives 2, unlike a failed build, which gives the
    // negative code EM_INVALIDWINDOW.
    EXPECT_EQ(application.ExecDialog(dialog), 2);
    EXPECT_TRUE(report.seen);
    EXPECT_EQ(report.text, "Error received: error code = -2\nOK to proceed ?");
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(TWindowsObject::LiveCount(), liveBefore_);
}

class BuildFailureTest : public ExecTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BuildFailureTest, IsReportedAndGivesTheNegativeCode) {
    bool destroyed = false;
    auto* dialog = new ProbeDialog(nullptr, GetParam(), &destroyed);
    // A child made before the failed build. The dialog must take it along when it is destroyed, or
    // the live count at the end would be one too high.
    new TEdit(dialog, kAddedEditId, "", 0, 0, 50, 20, 10, FALSE);
    ErrorReport report;
    ReadErrorBox(report, QMessageBox::Yes);
    EXPECT_EQ(application.ExecDialog(dialog), EM_INVALIDWINDOW);
    EXPECT_TRUE(report.seen);
    EXPECT_EQ(report.text, "Error received: error code = -1\nOK to proceed ?");
    EXPECT_EQ(report.caption, "Calc") << "captioned with the application's name";
    EXPECT_EQ(report.icon, QMessageBox::Critical);
    EXPECT_TRUE(report.yesAndNoOnly);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(TWindowsObject::LiveCount(), liveBefore_);
    EXPECT_EQ(application.Status, 0) << "Yes lets the program go on";
    EXPECT_EQ(DialogWindowsLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(MissingPieces, BuildFailureTest,
                         ::testing::Values(kMissingTemplate, kBrokenTemplate), TextName);

TEST_F(ExecTest, ReportIsOwnedByTheDialogsParentWindow) {
    ProbeDialog owner(nullptr, kMainTemplate);
    ASSERT_TRUE(owner.Create());
    WindowWidget(owner.HWindow)->show();
    QWidget* boxParent = nullptr;
    WhenModal("MessageBox", [&](QWidget& box) {
        // Read while the box is open. The dialog has no window of its own after a failed build, so
        // the box belongs to the owner's window.
        boxParent = box.parentWidget();
        Answer(box, QMessageBox::Yes);
    });
    EXPECT_EQ(application.ExecDialog(new ProbeDialog(&owner, kMissingTemplate)), EM_INVALIDWINDOW);
    EXPECT_EQ(boxParent, WindowWidget(owner.HWindow));
}

TEST_F(ExecTest, NoEndsTheProgramWithoutAnErrorStatus) {
    ErrorReport report;
    ReadErrorBox(report, QMessageBox::No);
    EXPECT_EQ(application.ExecDialog(new ProbeDialog(nullptr, kMissingTemplate)), EM_INVALIDWINDOW);
    EXPECT_TRUE(report.seen);
    EXPECT_EQ(application.Status, 0);
    // An ending program runs no more dialogs.
    bool destroyed = false;
    // This template can be built, so the 2 comes from the ending program. No click is arranged,
    // because no window should open, yet the object is still destroyed and the caller has nothing
    // to delete.
    EXPECT_EQ(application.ExecDialog(new ProbeDialog(nullptr, kBothTemplate, &destroyed)), 2);
    EXPECT_TRUE(destroyed);
}

TEST_F(ExecTest, ChildEditGoesWithItsDialog) {
    auto* dialog = new ProbeDialog(nullptr, kOkOnlyTemplate);
    // The dialog owns the edit from here on: the count rises by two, for dialog and edit, and both
    // are gone after the run.
    new TEdit(dialog, kAddedEditId, "05/21/94", 120, 20, 140, 24, 30, FALSE);
    EXPECT_EQ(TWindowsObject::LiveCount(), liveBefore_ + 2);
    char text[40] = "";
    WhenModal(kOkOnlyTemplate, [&](QWidget& window) {
        // Copied into the test's own array while the control exists. Since text is an array and
        // not a pointer, sizeof gives its full 40 bytes.
        GetDlgItemText(WindowOfWidget(&window), kAddedEditId, text, sizeof text);
        Click(window, 1);
    });
    EXPECT_EQ(application.ExecDialog(dialog), 1);
    EXPECT_STREQ(text, "05/21/94");
    EXPECT_EQ(TWindowsObject::LiveCount(), liveBefore_);
}

TEST_F(ExecTest, NestedRunsDisableEachOwnerInTurn) {
    ProbeDialog owner(nullptr, kMainTemplate);
    ASSERT_TRUE(owner.Create());
    QWidget* ownerWindow = WindowWidget(owner.HWindow);
    ownerWindow->show();
    auto* outer = new ProbeDialog(&owner, kOkOnlyTemplate);
    // Lets the button's command reach onCommand, from which the inner run starts while the outer
    // one is still going on.
    outer->Bind(kOtherButtonId);
    int innerResult = 0;
    bool outerEnabledDuringInner = true;
    bool ownerEnabledDuringInner = true;
    outer->onCommand = [&](TMessage&) {
        WhenModal(kBothTemplate, [&](QWidget& inner) {
            // Both windows are looked at while the innermost dialog is open: the outer dialog is
            // disabled as the direct owner, and the first owner stays disabled from the outer run.
            outerEnabledDuringInner = WindowWidget(outer->HWindow)->isEnabled();
            ownerEnabledDuringInner = ownerWindow->isEnabled();
            Click(inner, 1);
        });
        innerResult = outer->GetModule()->ExecDialog(new ProbeDialog(outer, kBothTemplate));
        // The first wait only pressed the button that led here. This one, set once the inner run
        // is over, presses control 1 and so ends the outer run with 1.
        WhenModal(kOkOnlyTemplate, [](QWidget& window) { Click(window, 1); });
    };
    WhenModal(kOkOnlyTemplate, [](QWidget& window) { Click(window, kOtherButtonId); });
    EXPECT_EQ(application.ExecDialog(outer), 1);
    EXPECT_EQ(innerResult, 1);
    EXPECT_FALSE(outerEnabledDuringInner);
    EXPECT_FALSE(ownerEnabledDuringInner);
    EXPECT_TRUE(ownerWindow->isEnabled());
}

}  // namespace
