#include "platform/qt_bridge.h"

#include "platform/system_font.h"
#include "platform/window_handle.h"

QWidget* WidgetOf(HWND window) {
    return WindowWidget(window);
}

HWND HandleOf(const QWidget* widget) {
    return WindowOfWidget(widget);
}

QFont LoadedSystemFont() {
    EnsureSystemFont();
    return SystemFont();
}
