// The process entry: what the toolkit is given of the command line, and what happens when it
// cannot open a display. Each run makes the process's one application, so every case that
// starts one runs in a child of its own.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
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

const StandardAnswers kAnswers = {"usage of the probe\n", "probe 7.1\n"};

int Start(std::vector<std::string> args, const StandardAnswers& answers = {}) {
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    return StartWindowsProgram(static_cast<int>(args.size()), argv.data(), RecordingWinMain,
                               answers);
}

// In a child without any display: what the program answers is printed, and neither the
// toolkit nor the program's WinMain starts.
[[noreturn]] void AnswerWithoutADisplay(std::vector<std::string> args, const char* expected) {
    ::unsetenv("DISPLAY");
    ::unsetenv("WAYLAND_DISPLAY");
    ::unsetenv("QT_QPA_PLATFORM");
    char path[] = "/tmp/program-start-answer.XXXXXX";
    const int file = ::mkstemp(path);
    if (file < 0 || !std::freopen(path, "w", stdout)) std::_Exit(5);
    const int status = Start(std::move(args), kAnswers);
    std::fclose(stdout);
    std::string printed;
    if (FILE* in = std::fopen(path, "r")) {
        for (int c = std::fgetc(in); c != EOF; c = std::fgetc(in))
            printed += static_cast<char>(c);
        std::fclose(in);
    }
    ::unlink(path);
    const bool ok = status == 0 && printed == expected && !QCoreApplication::instance() &&
                    seen.commandLine.empty();
    std::_Exit(ok ? 0 : 3);
}

TEST(ProgramStart, HelpAndVersionAnswerWithoutADisplay) {
    EXPECT_EXIT(AnswerWithoutADisplay({"/opt/bin/probe", "--help"}, kAnswers.help),
                testing::ExitedWithCode(0), "^$");
    EXPECT_EXIT(AnswerWithoutADisplay({"/opt/bin/probe", "--version"}, kAnswers.version),
                testing::ExitedWithCode(0), "^$");
    EXPECT_EXIT(
        AnswerWithoutADisplay({"/opt/bin/probe", "word", "--version", "--help"}, kAnswers.version),
        testing::ExitedWithCode(0), "^$");
}

// In a child: after "--", and when the program gives no answers, both are words like others.
[[noreturn]] void StartWithHelpAsAWord(std::vector<std::string> args,
                                       const StandardAnswers& answers,
                                       const std::string& expectedLine) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const int status = Start(std::move(args), answers);
    std::_Exit(status == 42 && seen.commandLine == expectedLine ? 0 : 3);
}

TEST(ProgramStart, HelpAfterTheEndOfOptionsOrWithoutAnAnswerIsAWord) {
    EXPECT_EXIT(StartWithHelpAsAWord({"/opt/bin/probe", "--", "--help"}, kAnswers, "-- --help"),
                testing::ExitedWithCode(0), "");
    EXPECT_EXIT(StartWithHelpAsAWord({"/opt/bin/probe", "--version"}, {}, "--version"),
                testing::ExitedWithCode(0), "");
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
    const char* display;        // null: not set
    const char* platform;       // null: not set
    const char* fatalWarnings;  // QT_FATAL_WARNINGS; null: not set
    const char* says;           // what the one line ends with
    bool withCause;             // and then ": " and the warning that ended the opening
};

const NoDisplayCase kNoDisplay[] = {
    {"no display set", nullptr, nullptr, nullptr, " (DISPLAY is not set)", false},
    {"a display nobody serves", ":9871", nullptr, nullptr, " \":9871\"", false},
    {"a platform that does not exist", nullptr, "bogus", nullptr, " for the platform \"bogus\"",
     false},
    {"warnings made fatal, no display set", nullptr, nullptr, "1", " (DISPLAY is not set)", true},
    {"warnings made fatal, a display nobody serves", ":9871", nullptr, "1", " \":9871\"", true},
};

[[noreturn]] void StartWithout(const NoDisplayCase& c) {
    ::unsetenv("WAYLAND_DISPLAY");
    c.display ? ::setenv("DISPLAY", c.display, 1) : ::unsetenv("DISPLAY");
    c.platform ? ::setenv("QT_QPA_PLATFORM", c.platform, 1) : ::unsetenv("QT_QPA_PLATFORM");
    c.fatalWarnings ? ::setenv("QT_FATAL_WARNINGS", c.fatalWarnings, 1)
                    : ::unsetenv("QT_FATAL_WARNINGS");
    Start({"/opt/bin/probe"});
    std::_Exit(4);  // a WinMain ran: the display opened after all
}

// The whole of standard error, one line, from its start to its end: `line`, then the cause
// when one is told.
std::string OneLinePattern(const std::string& line, bool withCause) {
    std::string pattern = "^";
    for (const char ch : line)
        pattern +=
            (ch == '(' || ch == ')' || ch == '"') ? std::string("\\") + ch : std::string(1, ch);
    return pattern + (withCause ? ": [^\n]*[^ \n]\n$" : "\n$");
}

TEST(ProgramStart, WithoutADisplayOneLineSaysSoAndTheStatusIsOne) {
    for (const NoDisplayCase& c : kNoDisplay) {
        SCOPED_TRACE(c.label);
        EXPECT_EXIT(
            StartWithout(c), testing::ExitedWithCode(1),
            OneLinePattern(std::string("probe: cannot open the display") + c.says, c.withCause));
    }
}

// The frame buffer platform opens without a screen where there is no frame buffer; the first
// window would end the process.
TEST(ProgramStart, APlatformWithoutAScreenIsToldInOneLine) {
    if (::access("/dev/fb0", F_OK) == 0) GTEST_SKIP() << "this machine has a frame buffer";
    const NoDisplayCase linuxfb = {"no frame buffer", nullptr, "linuxfb", nullptr, "", false};
    EXPECT_EXIT(StartWithout(linuxfb), testing::ExitedWithCode(1),
                OneLinePattern("probe: cannot open the display for the platform \"linuxfb\": it "
                               "has no screen",
                               false));
}

}  // namespace
