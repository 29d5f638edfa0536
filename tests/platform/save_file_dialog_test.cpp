// The save dialog: what it suggests, where it opens, what it answers, and that it leaves no
// settings behind.

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QSettings>
#include <QtTest/QTest>
#include <memory>

#include "platform/file_types_by_name.h"
#include "platform/qt_bridge.h"
#include "platform/save_file_dialog.h"
#include "probe.h"
#include "test_resources.h"
#include "tests/support/few_descriptors.h"
#include "tests/support/modal_wait.h"
#include "tests/support/run_program.h"
#include "tests/support/user_input.h"

namespace {

class SaveFileDialogTest : public PlatformTest {
  protected:
    // The dialog needs an owner window that exists and is shown. The base class has already made
    // the application object, the default module the owner is built on.
    void SetUp() override {
        owner_ = std::make_unique<ProbeDialog>(nullptr, kOkOnlyTemplate);
        ASSERT_TRUE(owner_->Create());
        WindowWidget(owner_->HWindow)->show();
    }
    // Opens the save dialog, runs `act` on it and returns the chosen path, or an empty one after a
    // cancel. `act` is armed first because AskSaveFileName blocks, and it must accept or reject
    // the dialog, or the call does not come back.
    std::string Ask(const std::function<void(QFileDialog&)>& act, const char* name = "x.png") {
        WhenModal("SaveFileDialog", [&](QWidget& window) {
            auto* dialog = qobject_cast<QFileDialog*>(&window);
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        std::string path, reason;
        // True means that the dialog could be shown, not that a file was chosen: a rejected dialog
        // passes here too.
        EXPECT_TRUE(AskSaveFileName(
            owner_->HWindow, {"Save Something", "PNG images (*.png)", "png", name}, path, reason))
            << reason;
        return path;
    }
    // Puts a name into the dialog's file name field and presses Enter. (Typed key by key, a
    // path would bring up the field's completion list, which takes the Enter.)
    static void TypeAndAccept(QFileDialog& dialog, const QString& name) {
        auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(field, nullptr);
        field->setText(name);
        QTest::keyClick(field, Qt::Key_Return);
    }
    QString InFolder(const char* name) const { return Folder().filePath(name); }

    QDir Folder() const { return QDir(QString::fromStdString(folder_.Path())); }

    TemporaryFolder folder_;
    std::unique_ptr<ProbeDialog> owner_;
};

TEST_F(SaveFileDialogTest, AsksWithItsCaptionFilterAndSuggestedName) {
    QString title, suggested;
    QStringList filters;
    bool ownedAndModal = false;
    const std::string path = Ask(
        [&](QFileDialog& dialog) {
            title = dialog.windowTitle();
            filters = dialog.nameFilters();
            suggested = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
            // Parent and modality are read while the dialog is open; it is gone by the time Ask
            // returns.
            ownedAndModal =
                dialog.parentWidget() == WindowWidget(owner_->HWindow) && dialog.isModal();
            dialog.reject();
        },
        "pairlore-010203-040506.png");
    EXPECT_EQ(title, "Save Something");
    EXPECT_EQ(filters, QStringList{"PNG images (*.png)"});
    EXPECT_EQ(suggested, "pairlore-010203-040506.png");
    EXPECT_TRUE(ownedAndModal);
    EXPECT_EQ(path, "");
}

TEST_F(SaveFileDialogTest, AnswersTheTypedPathAddingTheSuffix) {
    const std::string typed = Ask([&](QFileDialog& d) { TypeAndAccept(d, InFolder("a.png")); });
    EXPECT_EQ(typed, InFolder("a.png").toStdString());
    // "bare" has no suffix, so the "png" passed by Ask is added and the answer is "bare.png";
    // "a.png" above comes back as typed.
    const std::string bare = Ask([&](QFileDialog& d) { TypeAndAccept(d, InFolder("bare")); });
    EXPECT_EQ(bare, InFolder("bare.png").toStdString());
    EXPECT_TRUE(Folder().isEmpty()) << "the dialog only asks; it writes nothing";
}

TEST_F(SaveFileDialogTest, OpensInTheFolderOfTheLastFileChosen) {
    // The folder must really exist for the dialog to open in it; "first.png" itself is never
    // written, as the choice alone is remembered.
    Folder().mkdir("pictures");
    const QString inner = InFolder("pictures");
    Ask([&](QFileDialog& d) { TypeAndAccept(d, inner + "/first.png"); });
    QString opened;
    Ask([&](QFileDialog& dialog) {
        opened = dialog.directory().absolutePath();
        dialog.reject();
    });
    EXPECT_EQ(opened, inner);
    // A cancelled dialog leaves the folder as it was.
    Ask([&](QFileDialog& dialog) {
        opened = dialog.directory().absolutePath();
        dialog.reject();
    });
    EXPECT_EQ(opened, inner);
}

TEST_F(SaveFileDialogTest, LeavesNoSettingsOnDisk) {
    // A file is accepted first, so that there is a last choice which could have been stored.
    Ask([&](QFileDialog& d) { TypeAndAccept(d, InFolder("b.png")); });
    // Where the user's settings would go; the dialog's history must not be there.
    QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
    EXPECT_FALSE(QFileInfo::exists(settings.fileName())) << settings.fileName().toStdString();
    settings.setValue("probe", 1);
    settings.sync();
    // The write has to fail: the tests are meant to run where the user's settings cannot be saved,
    // so the probe value leaves nothing behind either.
    EXPECT_NE(settings.status(), QSettings::NoError);
}

TEST_F(SaveFileDialogTest, TellsFileTypesByNameWithoutReadingTheFiles) {
    // A picture's bytes under a text file's name: reading it would tell a picture.
    const QString path = InFolder("notes.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
    file.close();
    const QMimeDatabase mimes;
    const QString byName = mimes.mimeTypeForFile(path, QMimeDatabase::MatchExtension).comment();
    const QString byContent = mimes.mimeTypeForFile(path, QMimeDatabase::MatchContent).comment();
    // Guards the premise: if name and content gave the same type, the next check could not tell
    // which one was used.
    ASSERT_NE(byName, byContent);
    FileTypesByName types;
    EXPECT_EQ(types.type(QFileInfo(path)), byName);
    // For a folder the answer must match the toolkit's stock icon provider.
    EXPECT_EQ(types.type(QFileInfo(Folder().path())),
              QFileIconProvider().type(QFileInfo(Folder().path())));
}

// With few file descriptors left the toolkit would end the process as the dialog opens: it
// does not open, and says why. With enough of them it opens.
TEST_F(SaveFileDialogTest, DoesNotOpenWithoutTheDescriptorsItNeeds) {
    struct RoomCase {
        int left;
        bool opens;
    };
    // `left` is the number of descriptors still free: with 0 or 5 the dialog must refuse, with 40
    // it must open.
    for (const RoomCase c : {RoomCase{0, false}, RoomCase{5, false}, RoomCase{40, true}}) {
        SCOPED_TRACE(c.left);
        bool opened = false;
        // Starts non-empty to show that the path is cleared in both outcomes, after a refusal as
        // well as after a cancel.
        std::string path = "unchanged", reason;
        bool answered = false;
        {
            // Scoped to the block, so the shortage covers the call and not the checks after it.
            const FewDescriptors few(c.left);
            ASSERT_TRUE(few.Holding());
            WhenModal("SaveFileDialog", [&](QWidget& window) {
                opened = true;
                static_cast<QFileDialog&>(window).reject();
            });
            answered = AskSaveFileName(owner_->HWindow,
                                       {"Save Something", "PNG images (*.png)", "png", "x.png"},
                                       path, reason);
        }
        // A refused dialog never uses up its wait, so one is left to cancel; an opened one leaves
        // none. Cancelling also keeps a stale wait from meeting the next case's dialog.
        EXPECT_EQ(CancelModalWaits(), c.opens ? 0 : 1);
        EXPECT_EQ(answered, c.opens);
        EXPECT_EQ(opened, c.opens);
        EXPECT_EQ(path, "");
        EXPECT_EQ(reason, c.opens ? "" : "the save dialog cannot open: Too many open files");
    }
}

}  // namespace
