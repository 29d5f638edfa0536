#include "platform/user.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/controls.h"
#include "platform/painter_context.h"
#include "platform/recording_context.h"
#include "platform/window_handle.h"

namespace {

QString ControlText(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    return {};
}

// The recorder, when it is what this window paints on right now.
RecordingContext* RecordingFor(HWND window) {
    RecordingContext* recording = ActiveRecording();
    return recording && window && window->paintTarget == recording ? recording : nullptr;
}

HDC PaintContextFor(HWND window) {
    if (window->paintTarget) return window->paintTarget;
    if (window->inPaintEvent && window->widget) {
        window->paintDc = std::make_unique<WindowContext>(*window->widget, ClientSize(window),
                                                          ShownClientOrigin(window));
    } else {
        // Outside a paint there is nothing to draw on; the drawing goes nowhere.
        window->paintDc = std::make_unique<ImageContext>(ClientSize(window));
    }
    return window->paintDc.get();
}

}  // namespace

int GetDlgItemText(HWND dialog, int id, char* buffer, int maxCount) {
    if (!buffer || maxCount <= 0) return 0;
    const QByteArray text = ControlText(ControlOf(dialog, id)).toUtf8();
    const int count = std::min(static_cast<int>(text.size()), maxCount - 1);
    std::memcpy(buffer, text.constData(), static_cast<std::size_t>(count));
    buffer[count] = '\0';
    return count;
}

bool SetDlgItemText(HWND dialog, int id, LPCSTR text) {
    QWidget* control = ControlOf(dialog, id);
    const QString shown = text ? QString::fromUtf8(text) : QString();
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        // The toolkit would cut the text at the limit; the limit follows the text instead.
        edit->setMaxLength(std::max(edit->maxLength(), static_cast<int>(shown.size())));
        edit->setText(shown);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(shown);
    }
    return control != nullptr;
}

bool LimitDlgItemText(HWND dialog, int id, int characters) {
    auto* edit = qobject_cast<QLineEdit*>(ControlOf(dialog, id));
    if (edit) LimitTyping(*edit, characters);
    return edit != nullptr;
}

HDC BeginPaint(HWND window, PAINTSTRUCT* ps) {
    if (!window) return nullptr;
    if (RecordingContext* recording = RecordingFor(window)) recording->Record("BeginPaint", {}, 0);
    HDC dc = PaintContextFor(window);
    if (ps) {
        const QSize size = ClientSize(window);
        ps->hdc = dc;
        ps->fErase = TRUE;
        ps->rcPaint = RECT{0, 0, size.width(), size.height()};
    }
    return dc;
}

void EndPaint(HWND window, const PAINTSTRUCT*) {
    if (!window) return;
    if (RecordingContext* recording = RecordingFor(window)) recording->Record("EndPaint", {}, 0);
    window->paintDc.reset();
}

void GetClientRect(HWND window, RECT* rect) {
    if (!rect) return;
    const QSize size = ClientSize(window);
    *rect = RECT{0, 0, size.width(), size.height()};
    if (RecordingContext* recording = RecordingFor(window)) {
        recording->Record("GetClientRect", {0, 0, size.width(), size.height()}, 0);
    }
}

void SetWindowAccessibleText(HWND window, LPCSTR name, LPCSTR description) {
    QWidget* widget = WindowWidget(window);
    if (!widget) return;
    widget->setAccessibleName(name ? QString::fromUtf8(name) : QString());
    widget->setAccessibleDescription(description ? QString::fromUtf8(description) : QString());
}

COLORREF GetWindowSysColor(HWND window, int index) {
    const bool background = index == COLOR_WINDOW || index == COLOR_BTNFACE;
    const QWidget* widget = WindowWidget(window);
    if (!widget || window->paintTarget) return background ? RGB(255, 255, 255) : RGB(0, 0, 0);
    const QPalette& palette = widget->palette();
    QColor colour = Qt::black;
    if (index == COLOR_WINDOW) colour = palette.color(QPalette::Base);
    if (index == COLOR_WINDOWTEXT) colour = palette.color(QPalette::Text);
    if (index == COLOR_BTNFACE) colour = palette.color(QPalette::Window);
    if (index == COLOR_BTNTEXT) colour = palette.color(QPalette::WindowText);
    return RGB(static_cast<BYTE>(colour.red()), static_cast<BYTE>(colour.green()),
               static_cast<BYTE>(colour.blue()));
}

bool SetDlgItemAccessibleDescription(HWND dialog, int id, LPCSTR description) {
    QWidget* control = ControlOf(dialog, id);
    if (!control) return false;
    control->setAccessibleDescription(description ? QString::fromUtf8(description) : QString());
    return true;
}

bool CheckMenuItem(HWND window, int id, bool checked) {
    if (!window) return false;
    const bool had = window->checkedMenuItems.contains(id);
    if (checked) {
        window->checkedMenuItems.insert(id);
    } else {
        window->checkedMenuItems.erase(id);
    }
    return had;
}

bool IsMenuItemChecked(HWND window, int id) {
    return window && window->checkedMenuItems.contains(id);
}

bool EnableMenuItem(HWND window, int id, bool enabled) {
    if (!window) return false;
    const bool had = !window->disabledMenuItems.contains(id);
    if (enabled) {
        window->disabledMenuItems.erase(id);
    } else {
        window->disabledMenuItems.insert(id);
    }
    return had;
}

bool IsMenuItemEnabled(HWND window, int id) {
    return window && !window->disabledMenuItems.contains(id);
}
