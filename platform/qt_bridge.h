#pragma once
// The Qt side of the platform's windows, for tests and screenshot tools; the program itself
// never needs it.

#include <QImage>
#include <QWidget>

#include "platform/windows_object.h"

// The widget of a built window (a dialog's client area, or a child object's control).
QWidget* WidgetOf(HWND window);
// The handle of a widget the platform built, or null.
HWND HandleOf(const QWidget* widget);
// A dialog's control by id, or null.
QWidget* ControlOf(HWND dialog, int id);
// A control's id (-1 for one without); 0 for a widget that is no dialog control.
int ControlIdOf(const QWidget* control);

// The window's painted picture as an image; see RenderPaintPng.
QImage RenderPaintImage(TWindowsObject& window, int width = 0, int height = 0);

// The system font, loaded and made the application's font if it was not already.
QFont LoadedSystemFont();
