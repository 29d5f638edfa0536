#pragma once
// What the platform keeps for one built window behind its HWND.

#include <QPointer>
#include <QSize>
#include <QWidget>
#include <memory>
#include <set>

#include "platform/windows_object.h"

class QEventLoop;

struct WindowHandle {
    WindowHandle();
    ~WindowHandle();
    WindowHandle(const WindowHandle&) = delete;
    WindowHandle& operator=(const WindowHandle&) = delete;

    TWindowsObject* object = nullptr;
    QPointer<QWidget> widget;

    // The modal run, while one is going on.
    QEventLoop* loop = nullptr;
    int endCode = 0;

    // Painting: the device context of the current paint, and a target that replaces the
    // window for one paint (an image or a recorder) together with the client size it reports.
    std::unique_ptr<DeviceContext> paintDc;
    DeviceContext* paintTarget = nullptr;
    QSize targetSize;
    bool inPaintEvent = false;

    // The items of its context menu that show a check mark, and those that cannot be chosen.
    std::set<int> checkedMenuItems;
    std::set<int> disabledMenuItems;

    // The window was destroyed by another client.
    bool lost = false;
};

// Gives `widget` a handle that leads back to `object`.
HWND AttachWindow(TWindowsObject& object, QWidget* widget);
// Destroys the object's window and its handle; safe while the window handles an event.
void DestroyWindow(TWindowsObject& object);

// The widget of a built window (a dialog's client area, or a child object's control).
QWidget* WindowWidget(HWND window);
// The handle of a widget the platform built, or null.
HWND WindowOfWidget(const QWidget* widget);
// The size GetClientRect reports: the paint target's while one is set, else the client area's
// of a dialog, whatever part of it its window shows, else the widget's.
QSize ClientSize(HWND window);
// Where the part of the client area the window shows starts: not at the origin only while a
// dialog's window is too small for it and scrolled.
QPoint ShownClientOrigin(HWND window);
