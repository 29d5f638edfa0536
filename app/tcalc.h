#pragma once
// The main window: a dialog with the Compatibility and About buttons. It keeps the latest
// reading's result and the user's own birthdate for the whole run.

#include "platform/dialog.h"
#include "reading/birth_date.h"
#include "reading/pair_rules.h"

class TCalc : public TDialog, public PairReading {
  public:
    TCalc();
    ~TCalc() override;

    void SetupWindow() override;

    void HandleButtonMsg1(TMessage& msg);  // Compatibility: one reading
    void HandleButtonMsg2(TMessage& msg);  // About

    // One reading, from the entry dialog to the result dialog.
    void comp();

    char YourBirthdate[kBirthdateBufferSize];
};
