#pragma once
// What the controls and the Close command of a dialog do.

class TDialog;

// A control's notification (or a key acting as control `id`): the bound handler if there is
// one; otherwise 1 asks CanClose and 2 cancels, in a modal run.
void SendDialogCommand(TDialog& dialog, int id, int notification = 0);
// The close box or Alt+F4: a modal dialog ends as control 2 does; the main window is destroyed.
void SendCloseCommand(TDialog& dialog);
bool IsRunningModal(const TDialog& dialog);
