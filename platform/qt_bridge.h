#pragma once
// The Qt side of the platform's windows in one header, for tests and screenshot tools that look
// at them through Qt: a window's widget, a dialog's controls, the painted picture as an image,
// the system font. Neither the program nor the platform's own code includes it.

#include <QFont>
#include <QWidget>

#include "platform/controls.h"
#include "platform/paint_image.h"
#include "platform/window_handle.h"

// The system font, loaded and made the application's font if it was not already.
QFont LoadedSystemFont();
