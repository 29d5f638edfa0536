#include <QApplication>
#include <string>

#include "platform/winmain.h"

struct InstanceHandle {};

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    static InstanceHandle instance;
    // What Qt left of the arguments, as one line.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return WinMain(&instance, nullptr, commandLine.data(), SW_SHOWNORMAL);
}
