#include <gtest/gtest.h>

#include <QApplication>

#include "platform/resources.h"
#include "resources/program_resources.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so each time a window is raised; that is no news to a test.
void QuietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith("This plugin does not support")) return;
    if (previousHandler) previousHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
    // Listing the tests must work without a display too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(QuietPlatformNotes);
    QApplication application(argc, argv);
    UseResources(ProgramResources());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
