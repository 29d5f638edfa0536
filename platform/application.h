#pragma once
// The module that runs dialogs modally, and the application with its message loop.

#include <string>

#include "platform/windows_object.h"

class TModule {
  public:
    explicit TModule(const char* name);
    virtual ~TModule();

    // Runs `dialog` modally with its parent disabled and returns its end code; the dialog
    // object is destroyed before this returns. No object gives 2; an object whose Status
    // is non-zero is reported and gives 2; a window that cannot be built is reported and
    // gives a negative code. A report asks "OK to proceed ?"; No ends the program.
    int ExecDialog(TWindowsObject* dialog);

    const std::string& Name() const { return name_; }

    // Shows the stop box for `errorCode`; returns false when the user chose to stop, which
    // ends the program: every message loop ends. The Status is left as it was, 0 in a
    // program whose main window was built.
    bool ReportError(int errorCode);
    // The same, the box owned by `owner` (none: owned by no window).
    bool ReportErrorTo(HWND owner, int errorCode);

  private:
    std::string name_;
};

class TApplication : public TModule {
  public:
    TApplication(const char* name, HINSTANCE instance, HINSTANCE prevInstance, LPSTR cmdLine,
                 int cmdShow);
    ~TApplication() override;

    // Creates the main window object; the platform then builds it from its template,
    // shows it and runs the message loop until it is destroyed.
    virtual void InitMainWindow();
    int Run();

    TWindowsObject* MainWindow = nullptr;
    int Status = 0;

  protected:
    HINSTANCE hInstance;
    HINSTANCE hPrevInstance;
    LPSTR lpCmdLine;
    int nCmdShow;
};

// The application object, the default module of every window object.
TApplication* GetApplicationObject();

// Error codes reported by the module.
inline constexpr int EM_INVALIDWINDOW = -1;  // the window could not be built
inline constexpr int EM_OUTOFMEMORY = -2;    // the object could not be made
inline constexpr int EM_INVALIDMAINWINDOW = -5;
