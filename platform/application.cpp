/*
 * Runs a program from the making of its main window to its end, with modal dialogs in between. Run
 * lets InitMainWindow supply the window object, builds and shows it, and stays in the message loop
 * until that loop is ended. The loop pointer is shared at file level so that DestroyMainWindow can
 * reach the loop from outside Run. Window objects are owned here: ExecDialog deletes the dialog it
 * is given before returning, and MainWindow is set to null after each delete.
 */
#include "platform/application.h"

#include <QApplication>
#include <QEventLoop>
#include <cstdio>

#include "platform/app_shutdown.h"
#include "platform/dialog.h"
#include "platform/dialog_window.h"
#include "platform/event_loops.h"
#include "platform/resources.h"
#include "platform/system_font.h"
#include "platform/user.h"

namespace {

TApplication* theApplication = nullptr;
QEventLoop* messageLoop = nullptr;

HWND ParentWindowOf(const TWindowsObject* object) {
    return object && object->Parent() ? object->Parent()->HWindow : nullptr;
}

}  // namespace

TModule::TModule(const char* name) : name_(name ? name : "") {}

TModule::~TModule() = default;

bool TModule::ReportError(int errorCode) {
    return ReportErrorTo(nullptr, errorCode);
}

bool TModule::ReportErrorTo(HWND owner, int errorCode) {
    char text[64];
    std::snprintf(text, sizeof text, "Error received: error code = %d\nOK to proceed ?", errorCode);
    if (MessageBox(owner, text, name_.c_str(), MB_YESNO | MB_ICONSTOP) != IDNO) return true;
    // The user's choice, not a failure of the program: the status stays what it was.
    EndProgram();
    return false;
}

int TModule::ExecDialog(TWindowsObject* dialog) {
    if (!dialog) return IDCANCEL;
    const HWND owner = ParentWindowOf(dialog);
    // An object that already carries an error is reported and deleted without its window being
    // built; the user's answer does not change the returned IDCANCEL.
    if (dialog->Status != 0) {
        ReportErrorTo(owner, dialog->Status);
        delete dialog;
        return IDCANCEL;
    }
    // An object that is not a TDialog ends like one whose window cannot be built: reported,
    // deleted and answered with EM_INVALIDWINDOW.
    auto* window = dynamic_cast<TDialog*>(dialog);
    if (!window || !window->Create()) {
        ReportErrorTo(owner, EM_INVALIDWINDOW);
        delete dialog;
        return EM_INVALIDWINDOW;
    }
    const int code = window->Execute();
    delete dialog;
    return code;
}

TApplication::TApplication(const char* name, HINSTANCE instance, HINSTANCE prevInstance,
                           LPSTR cmdLine, int cmdShow)
    : TModule(name),
      hInstance(instance),
      hPrevInstance(prevInstance),
      lpCmdLine(cmdLine),
      nCmdShow(cmdShow) {
    theApplication = this;
    ResetProgramEnd();
}

TApplication::~TApplication() {
    delete MainWindow;
    MainWindow = nullptr;
    // A later application object may have taken the pointer over, and must stay registered.
    if (theApplication == this) theApplication = nullptr;
}

void TApplication::InitMainWindow() {}

int TApplication::Run() {
    EnsureSystemFont();
    if (const char* entry = Resources().desktopEntry) {
        QGuiApplication::setDesktopFileName(QString::fromUtf8(entry));
    }
    // The loop ends with the main window's Close command, not with the last window shown.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    InitMainWindow();
    auto* window = dynamic_cast<TDialog*>(MainWindow);
    if (!window || window->Status != 0 || !window->Create()) {
        ReportError(EM_INVALIDMAINWINDOW);
        delete MainWindow;
        MainWindow = nullptr;
        Status = EM_INVALIDMAINWINDOW;
        return Status;
    }
    ShowDialogWindow(*window, nCmdShow);
    if (RunEventLoop(messageLoop)) Status = 0;
    // After DestroyMainWindow this is already null and the delete does nothing; a loop ended
    // another way leaves the window to be deleted here.
    delete MainWindow;
    MainWindow = nullptr;
    // The main window's own widget may still wait for its close event to end.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return Status;
}

TApplication* GetApplicationObject() {
    return theApplication;
}

void DestroyMainWindow(TApplication& application) {
    delete application.MainWindow;
    application.MainWindow = nullptr;
    if (messageLoop) messageLoop->exit();
}
