#include "platform/program_start.h"

#include <QApplication>
#include <string>

struct InstanceHandle {};

int StartWindowsProgram(int argc, char** argv, WinMainFunction winMain) {
    QApplication application(argc, argv);
    static InstanceHandle instance;
    // What Qt left of the arguments, as one line.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return winMain(&instance, nullptr, commandLine.data(), SW_SHOWNORMAL);
}
