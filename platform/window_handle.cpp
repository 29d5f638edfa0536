#include "platform/window_handle.h"

#include <QVariant>

#include "platform/device_context.h"
#include "platform/dialog_widget.h"

namespace {

constexpr const char* kHandleProperty = "platformWindowHandle";

// A window still busy with one of its own events (its close command) is deleted once that
// event is over; any other is deleted at once.
void DisposeWidget(QWidget* widget) {
    auto* dialog = dynamic_cast<DialogWidget*>(widget);
    if (dialog) dialog->Detach();
    widget->setProperty(kHandleProperty, QVariant());
    if (dialog && dialog->IsHandlingEvent()) {
        widget->hide();
        widget->deleteLater();
        return;
    }
    delete widget;
}

}  // namespace

WindowHandle::WindowHandle() = default;
WindowHandle::~WindowHandle() = default;

HWND AttachWindow(TWindowsObject& object, QWidget* widget) {
    auto* handle = new WindowHandle;
    handle->object = &object;
    handle->widget = widget;
    widget->setProperty(kHandleProperty, QVariant::fromValue(reinterpret_cast<quintptr>(handle)));
    object.HWindow = handle;
    return handle;
}

void DestroyWindow(TWindowsObject& object) {
    WindowHandle* handle = object.HWindow;
    if (!handle) return;
    object.HWindow = nullptr;
    if (handle->widget) DisposeWidget(handle->widget);
    delete handle;
}

QWidget* WindowWidget(HWND window) {
    return window ? window->widget.data() : nullptr;
}

HWND WindowOfWidget(const QWidget* widget) {
    if (!widget) return nullptr;
    const QVariant value = widget->property(kHandleProperty);
    return value.isValid() ? reinterpret_cast<HWND>(value.value<quintptr>()) : nullptr;
}

QSize ClientSize(HWND window) {
    if (!window) return {};
    if (window->paintTarget) return window->targetSize;
    if (const auto* dialog = dynamic_cast<const DialogWidget*>(window->widget.data())) {
        return dialog->Client().ClientSize();
    }
    return window->widget ? window->widget->size() : QSize();
}

QPoint ShownClientOrigin(HWND window) {
    const auto* dialog =
        window ? dynamic_cast<const DialogWidget*>(window->widget.data()) : nullptr;
    return dialog ? dialog->Client().Offset() : QPoint();
}
