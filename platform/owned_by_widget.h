#pragma once
// The message box, the save dialog and the progress window owned by a window the toolkit made,
// which has no handle of the platform's: the same as MessageBox, AskSaveFileName and
// RunInSteps, with the owner as a widget.

#include <functional>
#include <string>

#include "platform/save_file_dialog.h"
#include "platform/windows_types.h"

class QWidget;

int MessageBoxOver(QWidget* owner, LPCSTR text, LPCSTR caption, unsigned type);
bool AskSaveFileNameOver(QWidget* owner, const SaveFileRequest& request, std::string& path,
                         std::string& reason);
bool RunInStepsOver(QWidget* owner, const char* caption, const char* label,
                    const std::function<bool(double& done)>& step);
