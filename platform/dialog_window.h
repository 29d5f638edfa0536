#pragma once
// Putting a built dialog on the screen.

class TDialog;

// Shows the window with `showCommand` (SW_HIDE leaves it hidden), moved inside the screen where
// it would reach past an edge, and gives the focus to its first tab stop.
void ShowDialogWindow(TDialog& dialog, int showCommand);
