#pragma once
// The process entry of a windowed program: the platform brings up the windowing system and
// hands over to the program's WinMain.

#include "platform/windows_types.h"

using WinMainFunction = int (*)(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine,
                                int cmdShow);

// Called from main(); returns what `winMain` returns, the program's exit status.
int StartWindowsProgram(int argc, char** argv, WinMainFunction winMain);
