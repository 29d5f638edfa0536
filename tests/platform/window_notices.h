#pragma once
// The X server's notice that a window was destroyed, as another client destroying it makes
// the server send it, handed to the application's native event filters as the X connection
// would hand it.

#include <QWidget>

void NoticeWindowDestroyed(const QWidget& window);
