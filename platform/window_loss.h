#pragma once
// Windows destroyed by another client, as `xdotool windowclose` or xkill do to a window of
// an X display: the toolkit keeps a window that no longer exists, so the platform ends it
// itself, as if its Close command had come.

// Starts listening, once for each application object, for the windowing system's notices of
// destroyed windows. Without an X display there are none, and nothing changes.
//
// What the loss of a top-level window does: a dialog in a modal run ends it with 2 and its
// owner takes the input again; the main window is closed, and if it is lost beneath a modal
// run the program ends. A window the toolkit made ends as its close box would end it: the save
// dialog and the text window cancelled, a message box answered as Esc answers it (OK, or No);
// one that must be answered, as the platform's Yes/No box, ends as if answered Yes.
void WatchForLostWindows();
