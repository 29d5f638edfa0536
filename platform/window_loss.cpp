#include "platform/window_loss.h"

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "platform/dialog.h"
#include "platform/dialog_commands.h"
#include "platform/dialog_widget.h"
#include "platform/event_loops.h"
#include "platform/window_handle.h"

namespace {

constexpr std::uint8_t kEventKindMask = 0x7f;  // the top bit marks a sent event

// A window the toolkit made (a message box, the save dialog, the text window) ends as its close
// box ends it: cancelled, a message box answered as Esc would answer it. A box that takes no
// such answer, as a Yes/No question that must be answered, ends as if answered Yes.
void CloseLostWindow(QWidget& window) {
    const QPointer<QWidget> target(&window);
    if (window.close() || !target || !window.isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(&window)) {
        box->done(box->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    } else if (auto* dialog = qobject_cast<QDialog*>(&window)) {
        dialog->reject();
    } else {
        window.hide();
    }
}

void HandleLostWindow(QWidget& window) {
    auto* widget = dynamic_cast<DialogWidget*>(&window);
    if (!widget) {
        CloseLostWindow(window);
        return;
    }
    TDialog* dialog = widget->Dialog();
    if (!dialog || !dialog->HWindow) return;
    dialog->HWindow->lost = true;
    if (IsRunningModal(*dialog)) {
        dialog->EndDialog(IDCANCEL);
    } else if (!window.isEnabled()) {
        // A modal run above it holds the program inside a handler of this window.
        EndProgram();
    } else {
        SendCloseCommand(*dialog);
    }
}

// The program's windows and the dialogs the toolkit makes for it; a tip, a pop-up or a menu is
// the toolkit's own, destroyed and made again as it shows and hides them, and never lost.
bool CanBeLost(const QWidget& window) {
    const Qt::WindowType type = window.windowType();
    return type != Qt::ToolTip && type != Qt::Popup && type != Qt::SplashScreen;
}

// Lives as long as the application it listens to.
class LostWindowWatch final : public QObject, public QAbstractNativeEventFilter {
  public:
    explicit LostWindowWatch(QCoreApplication& application) : QObject(&application) {
        application.installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & kEventKindMask) == XCB_DESTROY_NOTIFY) {
            Lost(reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
        }
        return false;
    }

  private:
    void Lost(xcb_window_t id) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->internalWinId() != id || !CanBeLost(*window)) continue;
            // Handled once the toolkit is done with the event, never inside it, and only when
            // the widget still has the window destroyed: one the toolkit made anew has another.
            QTimer::singleShot(0, window, [target = QPointer<QWidget>(window), id] {
                if (target && target->internalWinId() == id) HandleLostWindow(*target);
            });
        }
    }
};

}  // namespace

void WatchForLostWindows() {
    static QPointer<LostWindowWatch> watch;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || (watch && watch->parent() == application)) return;
    watch = new LostWindowWatch(*application);
}
