#pragma once
// The X server's notices about a window, as another client's acts make it send them, handed
// to the application's native event filters as the X connection would hand them.

#include <QWidget>

// "The window was destroyed". True when a filter took the notice for itself.
bool NoticeWindowDestroyed(const QWidget& window);
// "Your request failed: no such window" about the window.
bool NoticeNoSuchWindow(const QWidget& window);
