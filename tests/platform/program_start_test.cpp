// The process entry: what the toolkit is given of the command line, and what happens when it
// cannot open a display. Each run makes the process's one application, so every case that
// starts one runs in a child of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdlib>
#include <string>

#include "platform/program_start.h"

namespace {

// Fills what a WinMain saw; only one runs per process.
struct Seen {
    QStringList arguments;
    QString platform;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    std::string commandLine;
};
Seen seen;

int RecordingWinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int cmdShow) {
    seen.arguments = QCoreApplication::arguments();
    seen.platform = QGuiApplication::platformName();
    seen.direction = QGuiApplication::layoutDirection();
    seen.commandLine = cmdLine;
    return instance && cmdShow == SW_SHOWNORMAL ? 42 : 1;
}

int Start(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    return StartWindowsProgram(static_cast<int>(args.size()), argv.data(), RecordingWinMain);
}

// In a child: the toolkit's own options on the command line change nothing.
[[noreturn]] void StartWithToolkitOptions() {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int status = Start({"/opt/bin/probe", "-platform", "bogus", "-display", ":999",
                              "-reverse", "-qwindowtitle", "X", "plain"});
    const bool ok =
        status == 42 && seen.arguments == QStringList{"/opt/bin/probe"} &&
        seen.platform == "offscreen" && seen.direction == Qt::LeftToRight &&
        seen.commandLine == "-platform bogus -display :999 -reverse -qwindowtitle X plain";
    std::_Exit(ok ? 0 : 3);
}

TEST(ProgramStart, TheToolkitGetsTheProgramsNameAlone) {
    EXPECT_EXIT(StartWithToolkitOptions(), testing::ExitedWithCode(0), "");
}

struct NoDisplayCase {
    const char* label;
    const char* display;   // null: not set
    const char* platform;  // null: not set
    const char* says;      // what the one line ends with
};

const NoDisplayCase kNoDisplay[] = {
    {"no display set", nullptr, nullptr, " (DISPLAY is not set)"},
    {"a display nobody serves", ":9871", nullptr, " \":9871\""},
    {"a platform that does not exist", nullptr, "bogus", " for the platform \"bogus\""},
};

[[noreturn]] void StartWithout(const NoDisplayCase& c) {
    ::unsetenv("WAYLAND_DISPLAY");
    c.display ? ::setenv("DISPLAY", c.display, 1) : ::unsetenv("DISPLAY");
    c.platform ? ::setenv("QT_QPA_PLATFORM", c.platform, 1) : ::unsetenv("QT_QPA_PLATFORM");
    Start({"/opt/bin/probe"});
    std::_Exit(4);  // a WinMain ran: the display opened after all
}

TEST(ProgramStart, WithoutADisplayOneLineSaysSoAndTheStatusIsOne) {
    for (const NoDisplayCase& c : kNoDisplay) {
        SCOPED_TRACE(c.label);
        // The whole of standard error, one line, from its start to its end.
        const std::string line = std::string("^probe: cannot open the display") + c.says + "\n$";
        std::string pattern;
        for (const char ch : line)
            pattern +=
                (ch == '(' || ch == ')' || ch == '"') ? std::string("\\") + ch : std::string(1, ch);
        EXPECT_EXIT(StartWithout(c), testing::ExitedWithCode(1), pattern);
    }
}

}  // namespace
