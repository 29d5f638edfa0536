// Dialogs, message boxes and the toolkit's own windows whose window another client destroyed:
// the modal run ends as the Close command or the close box ends it, and the owner takes the
// input again.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>
#include <string>

#include "dialog_windows.h"
#include "platform/event_loops.h"
#include "platform/qt_bridge.h"
#include "platform/save_file_dialog.h"
#include "platform/text_window.h"
#include "platform/user.h"
#include "probe.h"
#include "test_resources.h"
#include "tests/support/modal_wait.h"
#include "tests/support/run_program.h"
#include "tests/support/user_input.h"
#include "window_notices.h"

namespace {

class WindowLossTest : public PlatformTest {
  protected:
    void SetUp() override {
        owner_ = std::make_unique<ProbeDialog>(nullptr, kMainTemplate);
        ASSERT_TRUE(owner_->Create());
        OwnerWindow().show();
        liveBefore_ = TWindowsObject::LiveCount();
    }
    QWidget& OwnerWindow() { return *WindowWidget(owner_->HWindow); }

    std::unique_ptr<ProbeDialog> owner_;
    int liveBefore_ = 0;
};

TEST_F(WindowLossTest, ALostDialogEndsWithTwoAndItsOwnerTakesTheInputAgain) {
    bool destroyed = false;
    auto* dialog = new ProbeDialog(owner_.get(), kBothTemplate, &destroyed);
    bool ownerEnabledBefore = true;
    WhenModal(kBothTemplate, [&](QWidget& window) {
        ownerEnabledBefore = OwnerWindow().isEnabled();
        NoticeWindowDestroyed(window);
    });
    EXPECT_EQ(application.ExecDialog(dialog), IDCANCEL);
    EXPECT_FALSE(ownerEnabledBefore);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(TWindowsObject::LiveCount(), liveBefore_);
    EXPECT_EQ(DialogWindowsLeft(), 1) << "only the owner's window is left";
    EXPECT_TRUE(OwnerWindow().isEnabled());
    // A window manager hands the activation back a moment later; offscreen it comes at once.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == &OwnerWindow(); }, 5000));
}

// The window manager may give the owner the input before the program hears of the loss, while
// the owner is still disabled: once enabled, the owner's focus is where it was before the run.
TEST_F(WindowLossTest, TheOwnerTakesTheInputWhereItWasThoughActivatedBeforeTheNews) {
    ControlOf(owner_->HWindow, kSecondButtonId)->setFocus();
    ASSERT_EQ(FocusedId(OwnerWindow()), kSecondButtonId);
    WhenModal(kBothTemplate, [&](QWidget& window) {
        OwnerWindow().activateWindow();
        QCoreApplication::processEvents();
        NoticeWindowDestroyed(window);
    });
    EXPECT_EQ(application.ExecDialog(new ProbeDialog(owner_.get(), kBothTemplate)), IDCANCEL);
    // A window manager hands the activation back a moment later; offscreen it comes at once.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return QApplication::activeWindow() == &OwnerWindow(); }, 5000));
    EXPECT_EQ(FocusedId(OwnerWindow()), kSecondButtonId);
}

TEST_F(WindowLossTest, NeitherCanCloseNorAHandlerOnTwoKeepsALostDialog) {
    auto* dialog = new ProbeDialog(owner_.get(), kBothTemplate);
    dialog->allowClose = false;
    dialog->Bind(IDCANCEL);  // a handler that ends nothing
    int asked = -1;
    WhenModal(kBothTemplate, [&](QWidget& window) {
        NoticeWindowDestroyed(window);
        QCoreApplication::processEvents();
        asked = dialog->canCloseCalls;
    });
    EXPECT_EQ(application.ExecDialog(dialog), IDCANCEL);
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(OwnerWindow().isEnabled());
}

TEST_F(WindowLossTest, AnotherWindowsLossLeavesTheDialogRunning) {
    auto* dialog = new ProbeDialog(owner_.get(), kBothTemplate);
    ProbeDialog other(nullptr, kOkOnlyTemplate);
    ASSERT_TRUE(other.Create());
    WindowWidget(other.HWindow)->show();
    bool stillOpen = false;
    WhenModal(kBothTemplate, [&](QWidget& window) {
        NoticeWindowDestroyed(*WindowWidget(other.HWindow));
        QCoreApplication::processEvents();
        stillOpen = window.isVisible() && QApplication::activeModalWidget() == &window;
        Click(window, IDOK);
    });
    EXPECT_EQ(application.ExecDialog(dialog), IDOK);
    EXPECT_TRUE(stillOpen);
}

struct LostBoxCase {
    const char* label;
    unsigned type;
    int result;
};

TEST_F(WindowLossTest, ALostMessageBoxEndsAsIfAnsweredOkOrYes) {
    const LostBoxCase cases[] = {
        {"OK box", MB_OK, IDOK},
        {"Yes/No box", MB_YESNO | MB_ICONSTOP, IDYES},
    };
    for (const LostBoxCase& c : cases) {
        WhenModal("MessageBox", [](QWidget& box) { NoticeWindowDestroyed(box); });
        EXPECT_EQ(MessageBox(owner_->HWindow, "text", "caption", c.type), c.result) << c.label;
        EXPECT_TRUE(OwnerWindow().isEnabled()) << c.label;
    }
}

// The save dialog's answer: the chosen path, empty when cancelled.
std::string AskedPath(HWND owner) {
    std::string path, reason;
    EXPECT_TRUE(
        AskSaveFileName(owner, {"Save", "PNG images (*.png)", "png", "x.png"}, path, reason))
        << reason;
    return path;
}

// A modal window still open after some seconds fails the test and is closed, so that a run
// which never ends shows as a failure rather than a hang.
class ModalDeadline {
  public:
    ModalDeadline() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            if (!QApplication::activeModalWidget()) return;
            ADD_FAILURE() << "a modal window was still open after 5 s";
            CloseModalWindows();
        });
        timer_.start(5000);
    }

  private:
    QTimer timer_;
};

struct LostToolkitWindowCase {
    const char* label;
    const char* name;                             // the window's object name
    std::function<std::string(HWND owner)> open;  // what it answered
    std::string answer;                           // what it answers when lost
};

TEST_F(WindowLossTest, ALostToolkitWindowEndsCancelledAndItsOwnerTakesTheInputAgain) {
    const LostToolkitWindowCase cases[] = {
        {"save dialog", "SaveFileDialog", AskedPath, ""},
        {"text window", "TextWindow",
         [](HWND owner) {
             ShowTextWindow(owner, "text", "caption");
             return std::string("ended");
         },
         "ended"},
    };
    for (const LostToolkitWindowCase& c : cases) {
        bool modalBefore = false;
        WhenModal(c.name, [&](QWidget& window) {
            modalBefore = QApplication::activeModalWidget() == &window;
            NoticeWindowDestroyed(window);
        });
        const ModalDeadline deadline;
        EXPECT_EQ(c.open(owner_->HWindow), c.answer) << c.label;
        EXPECT_TRUE(modalBefore) << c.label;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << c.label;
        EXPECT_TRUE(OwnerWindow().isEnabled()) << c.label;
    }
}

// The save dialog's own question, whether to replace a file that exists, lost: the file is
// not replaced, and the dialog asks on.
TEST_F(WindowLossTest, ALostReplaceQuestionKeepsTheFileAndTheSaveDialogOpen) {
    const TemporaryFolder folder;
    const QString existing = QString::fromStdString(folder.Path()) + "/kept.png";
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    bool askedOn = false;
    WhenModal("SaveFileDialog", [&](QWidget& window) {
        auto& dialog = static_cast<QFileDialog&>(window);
        bool asked = false;
        WhenModal("", [&](QWidget& question) {
            asked = qobject_cast<QMessageBox*>(&question) != nullptr;
            NoticeWindowDestroyed(question);
        });
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setText(existing);
        QTest::keyClick(field, Qt::Key_Return);
        askedOn = asked && dialog.isVisible() && QApplication::activeModalWidget() == &dialog;
        dialog.reject();
    });
    const ModalDeadline deadline;
    EXPECT_EQ(AskedPath(owner_->HWindow), "");
    EXPECT_TRUE(askedOn);
}

// The program ends while a window the toolkit made is open: it ends with it, as rejected.
TEST_F(WindowLossTest, TheProgramsEndEndsAToolkitWindow) {
    WhenModal("SaveFileDialog", [](QWidget&) { EndProgram(); });
    const ModalDeadline deadline;
    EXPECT_EQ(AskedPath(owner_->HWindow), "");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ResetProgramEnd();
}

}  // namespace
