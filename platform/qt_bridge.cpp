#include "platform/qt_bridge.h"

#include "platform/system_font.h"
#include "platform/window_handle.h"

QWidget* WidgetOf(HWND window) {
    return WindowWidget(window);
}

HWND HandleOf(const QWidget* widget) {
    return WindowOfWidget(widget);
}

QWidget* ControlOf(HWND dialog, int id) {
    QWidget* window = WindowWidget(dialog);
    if (!window) return nullptr;
    for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QVariant value = child->property("controlId");
        if (value.isValid() && value.toInt() == id) return child;
    }
    return nullptr;
}

int ControlIdOf(const QWidget* control) {
    const QVariant value = control ? control->property("controlId") : QVariant();
    return value.isValid() ? value.toInt() : 0;
}

QFont LoadedSystemFont() {
    EnsureSystemFont();
    return SystemFont();
}
