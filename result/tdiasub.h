#pragma once
// The result dialog: the compatibility scale with the heart marker and the verdict, drawn
// from the parent's latest reading at every paint.

#include "platform/dialog.h"

class Tdiasub : public TDialog {
  public:
    // The parent is the main window, whose Score and YearMatch the picture shows.
    Tdiasub(TWindowsObject* parent, const char* templateName);
    ~Tdiasub() override;

    void HandleButton1Msg(TMessage& msg);  // Help
    void WMPaint(TMessage& msg);
};
