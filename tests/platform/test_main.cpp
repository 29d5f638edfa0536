#include <gtest/gtest.h>

#include <QApplication>
#include <QString>

#include "platform/resources.h"
#include "test_resources.h"

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform says so each time it cannot raise or size a window; that is noise.
void QuietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
    if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
    // Listing the tests must work without a display too.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    previousHandler = qInstallMessageHandler(QuietMessages);
    QApplication application(argc, argv);
    UseResources(TestResources());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
