#pragma once
// The modal run of a dialog the toolkit makes (a message box, the save dialog, the text
// window), as one of the platform's loops: it ends when the program ends, and when another
// client destroys its window.

class QDialog;

// Shows `dialog`, modal as the caller set it, and runs until it is done; returns its result
// (for a message box, the button it was answered with). When the program ends during the run,
// or has ended before it, the dialog ends as rejected.
int RunToolkitDialog(QDialog& dialog);
