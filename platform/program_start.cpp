#include "platform/program_start.h"

#include <unistd.h>

#include <QApplication>
#include <QScreen>
#include <QString>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

struct InstanceHandle {};

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
std::vector<HeldMessage> heldMessages;
const char* programName = "";

// What is said when opening the display ends the process, ready before it may be needed in a
// signal handler.
std::array<char, 1024> abortLine{};
std::size_t abortLineLength = 0;
struct sigaction previousAbortAction {};

// Which display could not be opened, in the user's words.
std::string DisplayNamed() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return std::string(" for the platform \"") + platform + "\"";
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return std::string(" \"") + display + "\"";
    return " (DISPLAY is not set)";
}

// "<program>: cannot open the display ...", with `cause` after it when there is one.
std::string CannotOpenLine(const std::string& cause = {}) {
    std::string line = std::string(programName) + ": cannot open the display" + DisplayNamed();
    if (!cause.empty()) line += ": " + cause;
    return line + "\n";
}

[[noreturn]] void SayCannotOpen(const std::string& cause = {}) {
    const std::string line = CannotOpenLine(cause);
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

void PrepareAbortLine(const std::string& cause) {
    const std::string line = CannotOpenLine(cause);
    abortLineLength = std::min(line.size(), abortLine.size());
    std::copy_n(line.begin(), abortLineLength, abortLine.begin());
    abortLine[abortLineLength - 1] = '\n';
}

// The toolkit aborts when a warning is fatal (QT_FATAL_WARNINGS): while it opens the display,
// the one line is said instead, with the warning that ended it as its cause.
void AbortedWhileOpening(int) {
    if (write(STDERR_FILENO, abortLine.data(), abortLineLength) < 0) {
        // Nothing is left to tell it with; the status still says it.
    }
    _exit(EXIT_FAILURE);
}

void CatchAbortWhileOpening() {
    PrepareAbortLine({});
    struct sigaction action {};
    action.sa_handler = AbortedWhileOpening;
    sigemptyset(&action.sa_mask);
    sigaction(SIGABRT, &action, &previousAbortAction);
}

// The first line of a message, without the spaces at its ends.
std::string FirstLine(const QString& text) {
    return text.section(QLatin1Char('\n'), 0, 0).trimmed().toStdString();
}

// While the toolkit opens the display, what it says is held back. If it cannot open one, it
// would abort with a page of advice: one line says it instead.
void WhileOpeningTheDisplay(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (type == QtFatalMsg) SayCannotOpen();
    heldMessages.push_back({type, context.category ? context.category : "", text});
    PrepareAbortLine(FirstLine(text));
}

// The display is open: the held messages are told after all, as the toolkit would have.
void StopHoldingMessages() {
    sigaction(SIGABRT, &previousAbortAction, nullptr);
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        // Straight to the handler: the toolkit has already weighed each, under
        // QT_FATAL_WARNINGS, as it came.
        previousHandler(message.type, context, message.text);
    }
    heldMessages.clear();
}

// With no session bus named, the D-Bus library the toolkit uses would start a bus of its own for
// the X display (autolaunch): it outlives the program and leaves a file in the home folder. An
// address that names no bus keeps it from that. Screen readers are found all the same, through
// the display or a session bus that is named.
void StartNoSessionBus() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) ::setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
}

// The answer to the first --help or --version among the arguments, or null.
const char* StandardAnswerFor(int argc, char** argv, const StandardAnswers& answers) {
    for (int i = 1; i < argc && argv[i]; ++i) {
        const std::string_view word = argv[i];
        if (word == "--") return nullptr;
        if (word == "--help" && answers.help) return answers.help;
        if (word == "--version" && answers.version) return answers.version;
    }
    return nullptr;
}

int PrintAnswer(const char* answer) {
    const bool written = std::fputs(answer, stdout) >= 0 && std::fflush(stdout) == 0;
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int StartWindowsProgram(int argc, char** argv, WinMainFunction winMain,
                        const StandardAnswers& answers) {
    if (const char* answer = StandardAnswerFor(argc, argv, answers)) return PrintAnswer(answer);
    // The program ignores its command line, so the toolkit sees the program's name alone: no
    // argument chooses its platform, display or anything else.
    static char fallbackName[] = "program";
    char* name = argc > 0 && argv[0] ? argv[0] : fallbackName;
    const char* slash = std::strrchr(name, '/');
    programName = slash ? slash + 1 : name;
    int toolkitArgc = 1;
    char* toolkitArgv[] = {name, nullptr};
    StartNoSessionBus();
    previousHandler = qInstallMessageHandler(WhileOpeningTheDisplay);
    CatchAbortWhileOpening();
    QApplication application(toolkitArgc, toolkitArgv);
    // A platform may open without any screen to show a window on (linuxfb without a frame
    // buffer): the first window would end the process.
    if (!QGuiApplication::primaryScreen()) SayCannotOpen("it has no screen");
    StopHoldingMessages();
    static InstanceHandle instance;
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return winMain(&instance, nullptr, commandLine.data(), SW_SHOWNORMAL);
}
