#include "tests/support/gui_test_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

#include "platform/resources.h"
#include "tests/support/modal_wait.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so each time it cannot raise or size a window; that is noise.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (text.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, text);
}

// A wait still pending when its test ends was for a window that never came; a modal window
// still open would block the next test.
class ModalWaitGuard final : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
        const int pending = CancelModalWaits();
        if (pending > 0) ADD_FAILURE() << pending << " modal window(s) waited for never came";
        CloseModalWindows();
    }
};

}  // namespace

int RunGuiTests(int argc, char** argv, const ResourceTable& resources) {
    // Listing the tests must work without a display too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The user's own settings play no part: the configuration folder is an empty one of the
    // run's own, and a test that needs a settings file makes it there or names another.
    const QTemporaryDir config;
    if (!config.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    previousHandler = qInstallMessageHandler(QuietPlatformNotes);
    QApplication application(argc, argv);
    UseResources(resources);
    testing::InitGoogleTest(&argc, argv);
    // Appended last, it hears of a test's end before the printer reports the test.
    testing::UnitTest::GetInstance()->listeners().Append(new ModalWaitGuard);
    return RUN_ALL_TESTS();
}
