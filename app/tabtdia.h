#pragma once
// The About dialog. Its only working control, OK, is the dialog base's.

#include "platform/dialog.h"

class Tabtdia : public TDialog {
  public:
    Tabtdia(TWindowsObject* parent, const char* templateName);
};
