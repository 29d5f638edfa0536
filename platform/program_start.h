#pragma once
// The process entry of a windowed program: the platform brings up the windowing system and
// hands over to the program's WinMain.

#include "platform/windows_types.h"

using WinMainFunction = int (*)(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine,
                                int cmdShow);

// Called from main(); returns what `winMain` returns, the program's exit status. The toolkit
// is given the program's name and none of its arguments; `winMain` gets them as its command
// line. When no display can be opened, one line on standard error says so and the process
// ends with status 1.
int StartWindowsProgram(int argc, char** argv, WinMainFunction winMain);
