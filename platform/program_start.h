#pragma once
// The process entry of a windowed program: the platform brings up the windowing system and
// hands over to the program's WinMain.

#include "platform/windows_types.h"

using WinMainFunction = int (*)(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine,
                                int cmdShow);

// What the program prints for the two options every program answers, --help and --version;
// a null text leaves that option on the command line like any other word.
struct StandardAnswers {
    const char* help = nullptr;
    const char* version = nullptr;
};

// Called from main(); returns what `winMain` returns, the program's exit status. The toolkit
// is given the program's name and none of its arguments; `winMain` gets them as its command
// line. When no display can be opened, one line on standard error says so and the process
// ends with status 1: also when the platform opens without a screen, and when a warning the
// toolkit gives while it opens is made fatal (QT_FATAL_WARNINGS), the warning told as the cause.
// With no session bus named (DBUS_SESSION_BUS_ADDRESS unset or empty) the toolkit is kept from
// starting one of its own, which would outlive the program.
// The first --help or --version on the command line (before a "--") prints its answer on
// standard output instead, and the process ends with status 0 (1 if it cannot be written)
// without opening a display.
int StartWindowsProgram(int argc, char** argv, WinMainFunction winMain,
                        const StandardAnswers& answers = {});
