#pragma once
// A window built from a named dialog template among the program's resources.

#include <string>

#include "platform/windows_object.h"

class TDialog : public TWindowsObject {
  public:
    TDialog(TWindowsObject* parent, const char* templateName, TModule* module = nullptr);
    ~TDialog() override;

    const std::string& TemplateName() const { return templateName_; }

    // Builds the window from the template, invisible, and runs SetupWindow; false when the
    // template is missing or a control cannot be built. Used for the main window (shown by
    // the application) and by the modal run.
    bool Create();
    // Runs the built dialog modally until it ends; returns its end code.
    int Execute();
    // Ends a modal run with `code`.
    void EndDialog(int code);

  private:
    std::string templateName_;
};
