#pragma once
// The program's entry point, called by the platform once the windowing system is up.

#include "platform/windows_types.h"

int WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);
