#pragma once
// Asking the user where to save a file.

#include <string>

#include "platform/windows_types.h"

struct SaveFileRequest {
    const char* caption;        // the dialog's title
    const char* filter;         // "PNG images (*.png)"
    const char* defaultSuffix;  // added to a name typed without one: "png"
    std::string fileName;       // the name it suggests, without a folder
};

// A modal save dialog owned by `owner`, opened in the folder of the last file chosen in this
// run (at first the user's pictures folder, or home). Sets `path` to the chosen path, empty
// when the user cancelled. Replacing a file that exists is asked first. False, with the reason,
// when the dialog cannot open: the process has too few file descriptors left for it.
bool AskSaveFileName(HWND owner, const SaveFileRequest& request, std::string& path,
                     std::string& reason);
