#pragma once
// Loads the picture module next to the executable and has it paint a result.

#include <string>

#include "reading/pair_rules.h"

// The module's path for an executable in `exeFolder`: the installed layout, then the build's.
std::string PngModulePath(const std::string& exeFolder, bool installedLayout);

// False with a reason in `error` when the module cannot be loaded or cannot paint.
bool PaintResultPng(const PairReading& result, std::string& png, std::string& error);
