#pragma once
// The program's entry, once the platform has brought up the windowing system.

#include "platform/windows_types.h"

int WinMain(HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine, int cmdShow);
