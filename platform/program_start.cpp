#include "platform/program_start.h"

#include <QApplication>
#include <QString>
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

// Which display could not be opened, in the user's words.
std::string DisplayNamed() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return std::string(" for the platform \"") + platform + "\"";
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return std::string(" \"") + display + "\"";
    return " (DISPLAY is not set)";
}

// While the toolkit opens the display, its notes about the windowing system are held back.
// If it cannot open one, it would abort with a page of advice: one line says it instead.
void WhileOpeningTheDisplay(QtMsgType type, const QMessageLogContext& context,
                            const QString& text) {
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: cannot open the display%s\n", programName,
                     DisplayNamed().c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    const std::string category = context.category ? context.category : "";
    if (category.starts_with("qt.qpa")) {
        heldMessages.push_back({type, category, text});
        return;
    }
    if (previousHandler) previousHandler(type, context, text);
}

// The display is open: the held notes are told after all, as the toolkit would have.
void StopHoldingMessages() {
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage& message : heldMessages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    heldMessages.clear();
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
    previousHandler = qInstallMessageHandler(WhileOpeningTheDisplay);
    QApplication application(toolkitArgc, toolkitArgv);
    StopHoldingMessages();
    static InstanceHandle instance;
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }
    return winMain(&instance, nullptr, commandLine.data(), SW_SHOWNORMAL);
}
