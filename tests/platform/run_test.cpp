// The application's run: the main window built, shown and closed, and a main window that
// cannot be built.

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <memory>

#include "dialog_windows.h"
#include "platform/application.h"
#include "platform/qt_bridge.h"
#include "probe.h"
#include "test_resources.h"
#include "tests/support/case_name.h"
#include "tests/support/modal_wait.h"
#include "tests/support/user_input.h"
#include "window_notices.h"

namespace {

class ProbeApplication : public TApplication {
  public:
    ProbeApplication() : TApplication("Calc", nullptr, nullptr, nullptr, SW_SHOWNORMAL) {}
    void InitMainWindow() override {
        ++initCalls;
        // With no `makeMain` set the main window stays null, which is how the "no window made"
        // failure case comes about.
        MainWindow = makeMain ? makeMain() : nullptr;
    }
    std::function<TWindowsObject*()> makeMain;
    int initCalls = 0;
};

class RunTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Taken before the test makes its dialog, so an equal count after the run means that the
        // main window and its children are gone.
        liveBefore_ = TWindowsObject::LiveCount();
        // Whatever goes wrong, the loop ends: the main window is closed after 5 s.
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, [this] {
            ADD_FAILURE() << "the run did not end by itself";
            if (QWidget* window = MainWidget()) window->close();
        });
        guard_.start(5000);
    }
    // Null before the run has made the window and again once it is gone, so steps look it up when
    // they run instead of keeping the pointer.
    QWidget* MainWidget() {
        return app_.MainWindow ? WindowWidget(app_.MainWindow->HWindow) : nullptr;
    }
    // The main window: a probe on `templateName` that notes its end in `destroyed_`.
    ProbeDialog* UseMain(const char* templateName) {
        // The dialog object exists from here on, but its window is made only within Run. The
        // factory hands out this same pointer at each call, so it serves one run per test; the run
        // destroys the dialog, and `main` must not be used after that.
        auto* main = new ProbeDialog(nullptr, templateName, &destroyed_);
        app_.makeMain = [main] { return main; };
        return main;
    }
    // Runs `step` once the message loop runs.
    void Then(std::function<void()> step) { QTimer::singleShot(0, &guard_, std::move(step)); }

    ProbeApplication app_;
    // Declared after `app_` and so destroyed before it: the timer's handler reaches the main
    // window through `app_`.
    QTimer guard_;
    bool destroyed_ = false;
    int liveBefore_ = 0;
};

TEST_F(RunTest, MainWindowIsShownAndItsCloseCommandEndsTheRunWithZero) {
    ProbeDialog* main = UseMain(kMainTemplate);
    bool visible = false;
    int focus = 0;
    bool destroyedAtOnce = false;
    // Queued before Run, which blocks until the window is closed. The locals captured by reference
    // stay valid because Run is called from this same function.
    Then([&] {
        QWidget* window = MainWidget();
        ASSERT_NE(window, nullptr);
        visible = window->isVisible();
        focus = FocusedId(*window);
        EXPECT_EQ(main->setupCalls, 1);
        window->close();
        // Read right after close(), still inside the step: a deletion put off to a later turn of
        // the loop would leave this false.
        destroyedAtOnce = destroyed_;
    });
    EXPECT_EQ(app_.Run(), 0);
    EXPECT_EQ(app_.Status, 0);
    EXPECT_EQ(app_.initCalls, 1);
    EXPECT_TRUE(visible);
    EXPECT_EQ(focus, kFirstButtonId);
    EXPECT_TRUE(destroyedAtOnce) << "the Close command destroys the main window at once";
    EXPECT_EQ(app_.MainWindow, nullptr);
    EXPECT_EQ(TWindowsObject::LiveCount(), liveBefore_);
    EXPECT_EQ(DialogWindowsLeft(), 0);
}

TEST_F(RunTest, AltF4OnTheMainWindowEndsTheRunToo) {
    UseMain(kMainTemplate);
    Then([&] { PressKey(*MainWidget(), Qt::Key_F4, Qt::AltModifier); });
    EXPECT_EQ(app_.Run(), 0);
    EXPECT_TRUE(destroyed_);
}

// A main window destroyed by another client ends the run as its Close command does.
TEST_F(RunTest, ALostMainWindowEndsTheRunWithZero) {
    UseMain(kMainTemplate);
    Then([&] { NoticeWindowDestroyed(*MainWidget()); });
    EXPECT_EQ(app_.Run(), 0);
    EXPECT_TRUE(destroyed_);
    EXPECT_EQ(TWindowsObject::LiveCount(), liveBefore_);
    EXPECT_EQ(DialogWindowsLeft(), 0);
}

// Lost while a handler of its runs a modal dialog, it cannot go at once: the program ends,
// every loop with it, and the handler returns first.
TEST_F(RunTest, AMainWindowLostBeneathAModalRunEndsTheProgramWithZero) {
    ProbeDialog* main = UseMain(kMainTemplate);
    main->Bind(kFirstButtonId);
    int result = 0;
    bool handlerReturned = false;
    main->onCommand = [&](TMessage&) {
        // Armed before ExecDialog, which does not return until the modal dialog has ended. The
        // notice is for the main window, not for the dialog on top, so two loops have to unwind.
        WhenModal(kBothTemplate, [this](QWidget&) { NoticeWindowDestroyed(*MainWidget()); });
        result = main->GetModule()->ExecDialog(new ProbeDialog(main, kBothTemplate));
        handlerReturned = true;
    };
    Then([&] { Click(*MainWidget(), kFirstButtonId); });
    EXPECT_EQ(app_.Run(), 0);
    // Nobody answers the inner dialog; the ending program cancels it, and ExecDialog hands that
    // result to the handler.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_TRUE(handlerReturned);
    EXPECT_TRUE(destroyed_);
    EXPECT_EQ(DialogWindowsLeft(), 0);
}

TEST_F(RunTest, ModalDialogsRunInsideTheMainWindowsHandlers) {
    ProbeDialog* main = UseMain(kMainTemplate);
    main->Bind(kSecondButtonId);
    int result = 0;
    main->onCommand = [&](TMessage&) {
        // Clicking the control with id 1 ends the dialog, and that id comes back as ExecDialog's
        // result, checked below.
        WhenModal(kOkOnlyTemplate, [](QWidget& window) { Click(window, 1); });
        result = main->GetModule()->ExecDialog(new ProbeDialog(main, kOkOnlyTemplate));
        // Queued, not called here: closing destroys the main window at once, and its own handler
        // is still running. The close comes when the loop is reached again.
        QTimer::singleShot(0, &guard_, [this] { MainWidget()->close(); });
    };
    Then([&] { Click(*MainWidget(), kSecondButtonId); });
    EXPECT_EQ(app_.Run(), 0);
    EXPECT_EQ(result, 1);
}

struct MainFailureCase {
    const char* label;
    const char* templateName;  // null: InitMainWindow makes no window
    // The button pressed in the error box. Yes and No lead to the same outcome here, as there is
    // no main window to go on with.
    QMessageBox::StandardButton answer;
};

class MainFailureTest : public RunTest, public ::testing::WithParamInterface<MainFailureCase> {};

// Covers a main window that is never made and those whose template or icon is missing. All end
// alike: one error box with the same text, a non-zero status, no main window and no dialog object
// left alive.
TEST_P(MainFailureTest, IsReportedAndTheRunEndsNonZero) {
    const MainFailureCase& c = GetParam();
    if (c.templateName) UseMain(c.templateName);
    QString text;
    // Armed before Run because the box appears while Run is still building the main window; a step
    // queued with Then is meant for the message loop.
    WhenModal("MessageBox", [&](QWidget& box) {
        text = qobject_cast<QMessageBox*>(&box)->text();
        Answer(box, c.answer);
    });
    const int status = app_.Run();
    // The exact number is left open; it only has to differ from 0 and agree with `Status`.
    EXPECT_NE(status, 0) << c.label;
    EXPECT_EQ(app_.Status, status);
    EXPECT_EQ(text, "Error received: error code = -5\nOK to proceed ?");
    EXPECT_EQ(app_.MainWindow, nullptr);
    EXPECT_EQ(TWindowsObject::LiveCount(), liveBefore_);
    EXPECT_EQ(DialogWindowsLeft(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, MainFailureTest,
    ::testing::Values(MainFailureCase{"missing template, yes", kMissingTemplate, QMessageBox::Yes},
                      MainFailureCase{"missing template, no", kMissingTemplate, QMessageBox::No},
                      MainFailureCase{"missing icon", kBrokenTemplate, QMessageBox::Yes},
                      MainFailureCase{"no window made", nullptr, QMessageBox::Yes}),
    LabelName<MainFailureCase>);

// The main window was built, so the run ends with 0 however it ends.
TEST_F(RunTest, NoOnALaterErrorEndsTheProgramWithZero) {
    ProbeDialog* main = UseMain(kMainTemplate);
    main->Bind(kFirstButtonId);
    bool handlerReturned = false;
    main->onCommand = [&](TMessage&) {
        WhenModal("MessageBox", [](QWidget& box) { Answer(box, QMessageBox::No); });
        // The missing template brings up the error box inside this call. After No the call still
        // returns, so the handler finishes before the main window is destroyed.
        main->GetModule()->ExecDialog(new ProbeDialog(main, kMissingTemplate));
        handlerReturned = true;
    };
    Then([&] { Click(*MainWidget(), kFirstButtonId); });
    // No step closes the window here: the answer No alone has to end the run, or the guard timer
    // reports a failure.
    EXPECT_EQ(app_.Run(), 0);
    EXPECT_EQ(app_.Status, 0);
    EXPECT_TRUE(handlerReturned);
    EXPECT_TRUE(destroyed_);
    EXPECT_EQ(DialogWindowsLeft(), 0);
}

TEST_F(RunTest, YesOnALaterErrorGoesOn) {
    ProbeDialog* main = UseMain(kMainTemplate);
    main->Bind(kFirstButtonId);
    main->onCommand = [&](TMessage&) {
        WhenModal("MessageBox", [](QWidget& box) { Answer(box, QMessageBox::Yes); });
        main->GetModule()->ExecDialog(new ProbeDialog(main, kMissingTemplate));
        // After Yes the program keeps running, so the test has to close the window itself. If Yes
        // ended the run instead, this test would still see status 0.
        QTimer::singleShot(0, &guard_, [this] { MainWidget()->close(); });
    };
    Then([&] { Click(*MainWidget(), kFirstButtonId); });
    EXPECT_EQ(app_.Run(), 0);
}

}  // namespace
