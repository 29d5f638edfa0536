#include "platform/dialog_widget.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>

#include "platform/context_menu.h"
#include "platform/controls.h"
#include "platform/device_context.h"
#include "platform/dialog.h"
#include "platform/dialog_commands.h"
#include "platform/dialog_keys.h"
#include "platform/screen_placement.h"
#include "platform/window_handle.h"

namespace {

bool CanTakeFocus(const QWidget* widget, const QWidget* window) {
    return widget && widget->isEnabled() && widget->isVisibleTo(window);
}

// The letter after a single '&' in a caption; "&&" is a plain ampersand.
QChar MnemonicOf(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&') continue;
        if (text[i + 1] != u'&') return text[i + 1].toLower();
        ++i;
    }
    return {};
}

}  // namespace

DialogWidget::DialogWidget(TDialog& dialog) : dialog_(&dialog) {}

void DialogWidget::AdoptControls() {
    controls_.clear();
    tabStops_.clear();
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || !IsControl(*control)) continue;
        control->installEventFilter(this);
        controls_.emplace_back(control);
        if (control->focusPolicy() & Qt::TabFocus) tabStops_.emplace_back(control);
    }
}

// The focus is shown from the start, as the keyboard will move it: the toolkit otherwise draws
// it only once a key has been pressed.
void DialogWidget::FocusFirstTabStop() {
    for (const QPointer<QWidget>& stop : tabStops_) {
        if (!CanTakeFocus(stop, this)) continue;
        stop->setFocus(Qt::OtherFocusReason);
        break;
    }
    setAttribute(Qt::WA_KeyboardFocusChange);
}

QPushButton* DialogWidget::FocusedButton() const {
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    return button && std::ranges::count(controls_, button) ? button : nullptr;
}

QPushButton* DialogWidget::ButtonWithMnemonic(QChar letter) const {
    for (const QPointer<QWidget>& control : controls_) {
        auto* button = qobject_cast<QPushButton*>(control.data());
        if (button && CanTakeFocus(button, this) && MnemonicOf(button->text()) == letter) {
            return button;
        }
    }
    return nullptr;
}

bool DialogWidget::HasControl(int id) const {
    return std::ranges::any_of(controls_, [id](const QPointer<QWidget>& control) {
        return control && ControlIdOf(control) == id;
    });
}

void DialogWidget::MoveFocus(int step) {
    std::vector<QWidget*> stops;
    for (const QPointer<QWidget>& stop : tabStops_) {
        if (CanTakeFocus(stop, this)) stops.push_back(stop);
    }
    if (stops.empty()) return;
    const auto count = static_cast<int>(stops.size());
    const auto current = std::ranges::find(stops, focusWidget());
    const int from =
        current == stops.end() ? (step > 0 ? -1 : 0) : static_cast<int>(current - stops.begin());
    const int to = ((from + step) % count + count) % count;
    stops[static_cast<std::size_t>(to)]->setFocus(step > 0 ? Qt::TabFocusReason
                                                           : Qt::BacktabFocusReason);
}

void DialogWidget::Command(int id, int notification) {
    if (dialog_) SendDialogCommand(*dialog_, id, notification);
}

void DialogWidget::FitOnScreen(const QWidget* owner) {
    const QRect area = FreeAreaAround(*this);
    if (area.isEmpty()) return;
    client_.FitInto(area.size().shrunkBy(ExpectedFrame(*this, owner)));
    KeepInsideScreen(*this, owner);
}

// The window manager frames a window some time after it shows, moving it as it does: then its
// own frame is known, and the window is fitted and placed with it.
void DialogWidget::FitOnceFramed(QEvent::Type type) {
    if (type == QEvent::Hide) fittedInFrame_ = false;
    if (type != QEvent::Move || fittedInFrame_ || !isVisible() || WindowFrame(*this).isNull()) {
        return;
    }
    fittedInFrame_ = true;
    FitOnScreen(nullptr);
}

bool DialogWidget::event(QEvent* event) {
    // This one deletes the window: nothing of it may be touched afterwards.
    if (event->type() == QEvent::DeferredDelete) return QWidget::event(event);
    FitOnceFramed(event->type());
    ++eventDepth_;
    bool handled = false;
    if (event->type() == QEvent::KeyPress) {
        handled = HandleDialogKey(*this, static_cast<const QKeyEvent&>(*event));
    }
    // The window's tip is about its own face: over a control it goes, or does not come.
    if (event->type() == QEvent::ToolTip) {
        handled = childAt(static_cast<const QHelpEvent&>(*event).pos()) != nullptr;
        if (handled) QToolTip::hideText();
    }
    if (!handled) handled = QWidget::event(event);
    --eventDepth_;
    return handled;
}

bool DialogWidget::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
        client_.Reveal(*static_cast<QWidget*>(watched));
    }
    if (event->type() != QEvent::KeyPress || !dialog_) {
        return QWidget::eventFilter(watched, event);
    }
    ++eventDepth_;
    const bool handled = HandleDialogKey(*this, static_cast<const QKeyEvent&>(*event));
    --eventDepth_;
    return handled;
}

void DialogWidget::paintEvent(QPaintEvent* event) {
    if (!dialog_ || !dialog_->HasPaintHandler() || !dialog_->HWindow) {
        QWidget::paintEvent(event);
        return;
    }
    HWND window = dialog_->HWindow;
    window->inPaintEvent = true;
    TMessage message;
    message.Receiver = window;
    message.Message = WM_PAINT;
    dialog_->Dispatch(message);
    window->paintDc.reset();
    window->inPaintEvent = false;
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (dialog_) SendCloseCommand(*dialog_);
}

// The Menu key comes as a context-menu event of its own: its menu opens where Shift+F10's does.
void DialogWidget::contextMenuEvent(QContextMenuEvent* event) {
    if (!dialog_) return event->ignore();
    const bool shown = event->reason() == QContextMenuEvent::Keyboard
                           ? ShowContextMenuFromKeyboard(*this)
                           : ShowContextMenu(*this, event->globalPos());
    if (!shown) event->ignore();
}
