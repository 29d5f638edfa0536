#include "platform/dialog.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>
#include <memory>

#include "platform/accessibility.h"
#include "platform/app_shutdown.h"
#include "platform/application.h"
#include "platform/controls.h"
#include "platform/dialog_commands.h"
#include "platform/dialog_widget.h"
#include "platform/dialog_window.h"
#include "platform/event_loops.h"
#include "platform/resources.h"
#include "platform/system_font.h"
#include "platform/window_handle.h"
#include "platform/window_loss.h"

namespace {

constexpr int kPixelsPerUnit = 2;

QWidget* ParentWidget(const TWindowsObject& object) {
    return object.Parent() ? WindowWidget(object.Parent()->HWindow) : nullptr;
}

Qt::WindowFlags FlagsFor(std::uint32_t style, bool owned) {
    Qt::WindowFlags flags = owned ? Qt::Dialog : Qt::Window;
    flags |= Qt::CustomizeWindowHint;
    if (!(style & WS_CAPTION)) flags |= Qt::FramelessWindowHint;
    if (style & WS_CAPTION) flags |= Qt::WindowTitleHint;
    if (style & WS_SYSMENU) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

// A window without owner is placed from the screen's top-left, an owned one from the top-left
// of its owner's client area.
QPoint OriginFor(const QWidget* owner) {
    if (owner) return owner->mapToGlobal(QPoint(0, 0));
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().topLeft() : QPoint(0, 0);
}

void ShapeWindow(DialogWidget& widget, const DialogTemplate& dialogTemplate, const QWidget* owner) {
    widget.setObjectName(QString::fromUtf8(dialogTemplate.name));
    widget.setWindowFlags(FlagsFor(dialogTemplate.style, owner != nullptr));
    widget.setWindowTitle(dialogTemplate.caption ? QString::fromUtf8(dialogTemplate.caption)
                                                 : QString());
    widget.Client().SetClientSize(
        QSize(kPixelsPerUnit * dialogTemplate.cx, kPixelsPerUnit * dialogTemplate.cy));
    widget.move(OriginFor(owner) +
                QPoint(kPixelsPerUnit * dialogTemplate.x, kPixelsPerUnit * dialogTemplate.y));
}

// An owned window stays above its owner, but is not the owner's child widget: disabling the
// owner during a modal run must not disable the dialog too.
void KeepAboveOwner(QWidget& widget, QWidget* owner) {
    if (!owner || !owner->windowHandle()) return;
    widget.winId();
    if (widget.windowHandle()) widget.windowHandle()->setTransientParent(owner->windowHandle());
}

// Disabling the owner takes the focus from its controls; enabled again, it has it back where
// it was, also when it became the active window while still disabled.
class OwnerDisabled {
  public:
    explicit OwnerDisabled(QWidget* owner)
        : owner_(owner),
          focus_(owner ? owner->focusWidget() : nullptr),
          wasEnabled_(owner && owner->isEnabled()) {
        if (owner_) owner_->setEnabled(false);
    }
    ~OwnerDisabled() { Restore(); }
    void Restore() {
        if (owner_ && wasEnabled_) owner_->setEnabled(true);
        if (owner_ && focus_ && !owner_->focusWidget())
            focus_->setFocus(Qt::ActiveWindowFocusReason);
        owner_ = nullptr;
    }
    OwnerDisabled(const OwnerDisabled&) = delete;
    OwnerDisabled& operator=(const OwnerDisabled&) = delete;

  private:
    QPointer<QWidget> owner_;
    QPointer<QWidget> focus_;
    bool wasEnabled_;
};

DialogWidget* DialogWidgetOf(const TDialog& dialog) {
    return dynamic_cast<DialogWidget*>(WindowWidget(dialog.HWindow));
}

}  // namespace

TDialog::TDialog(TWindowsObject* parent, const char* templateName, TModule* module)
    : TWindowsObject(parent, module), templateName_(templateName ? templateName : "") {}

TDialog::~TDialog() {
    // From here on the window must not call back into this half-destroyed object.
    if (DialogWidget* widget = DialogWidgetOf(*this)) widget->Detach();
}

bool TDialog::Create() {
    if (HWindow) return true;
    EnsureSystemFont();
    WatchForLostWindows();
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateName_);
    if (!dialogTemplate) return false;
    auto widget = std::make_unique<DialogWidget>(*this);
    ShapeWindow(*widget, *dialogTemplate, ParentWidget(*this));
    if (!BuildControls(*widget, *dialogTemplate)) return false;
    DialogWidget& window = *widget.release();
    AttachWindow(*this, &window);
    SetupWindow();
    if (!HWindow) return false;
    window.AdoptControls();
    DescribeForAssistiveTechnology(window);
    window.FocusFirstTabStop();
    return true;
}

int TDialog::Execute() {
    if (!HWindow && !Create()) return EM_INVALIDWINDOW;
    if (ProgramEnding()) return IDCANCEL;
    QWidget* widget = WindowWidget(HWindow);
    QWidget* owner = ParentWidget(*this);
    OwnerDisabled disabled(owner);
    KeepAboveOwner(*widget, owner);
    widget->setWindowModality(Qt::ApplicationModal);
    HWindow->endCode = IDCANCEL;
    ShowDialogWindow(*this, SW_SHOWNORMAL);
    RunEventLoop(HWindow->loop);
    // The owner comes back first, so that it can take the activation when the dialog goes.
    disabled.Restore();
    const bool wasActive = widget->isActiveWindow() || HWindow->lost;
    widget->hide();
    if (owner && wasActive) owner->activateWindow();
    return HWindow->endCode;
}

void TDialog::EndDialog(int code) {
    if (!HWindow || !HWindow->loop) return;
    HWindow->endCode = code;
    HWindow->loop->exit();
}

void ShowDialogWindow(TDialog& dialog, int showCommand) {
    DialogWidget* widget = DialogWidgetOf(dialog);
    if (!widget || showCommand == SW_HIDE) return;
    // Once before it shows, from the owner's frame, and again with its own frame if the window
    // manager has framed it by then; else the window fits itself again once it is framed.
    const QWidget* owner = ParentWidget(dialog);
    widget->FitOnScreen(owner);
    widget->show();
    widget->FitOnScreen(owner);
    widget->raise();
    widget->activateWindow();
    widget->FocusFirstTabStop();
}

bool IsRunningModal(const TDialog& dialog) {
    return dialog.HWindow && dialog.HWindow->loop;
}

// A handler bound to a control id takes its notifications instead of the defaults below,
// 1 and 2 included: such a dialog ends itself with EndDialog when it wants to.
void SendDialogCommand(TDialog& dialog, int id, int notification) {
    TMessage message;
    message.Receiver = dialog.HWindow;
    message.Message = WM_COMMAND;
    message.WParam = static_cast<WORD>(id);
    message.LParam = static_cast<LONG>(static_cast<DWORD>(notification) << 16);
    if (dialog.Dispatch(message) || notification != BN_CLICKED) return;
    if (!IsRunningModal(dialog)) return;
    if (id == IDOK && dialog.CanClose()) dialog.EndDialog(IDOK);
    if (id == IDCANCEL) dialog.EndDialog(IDCANCEL);
}

void SendCloseCommand(TDialog& dialog) {
    if (IsRunningModal(dialog)) {
        SendDialogCommand(dialog, IDCANCEL);
        return;
    }
    TApplication* application = GetApplicationObject();
    if (application && application->MainWindow == &dialog) {
        DestroyMainWindow(*application);
        return;
    }
    if (QWidget* widget = WindowWidget(dialog.HWindow)) widget->hide();
}
