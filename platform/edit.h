#pragma once
// A bordered single-line edit control added to a dialog at run time.

#include <string>

#include "platform/windows_object.h"

class TEdit : public TWindowsObject {
  public:
    // Position and size in pixels of the parent's client area. Typing and pasting stop at
    // textLength - 1 characters; a longer initial text is shown whole. The control scrolls
    // horizontally as one types.
    TEdit(TWindowsObject* parent, int id, const char* text, int x, int y, int w, int h,
          WORD textLength, BOOL multiline, TModule* module = nullptr);

    bool CreateChild(HWND parentWindow) override;

    int Id() const { return id_; }

  private:
    int id_;
    std::string text_;
    int x_, y_, w_, h_;
    WORD textLength_;
};
