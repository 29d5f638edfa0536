#pragma once
// The main window: a dialog with the Compatibility and About buttons. It keeps the latest
// reading's result, the user's own birthdate and the partner's birthdate of the last completed
// reading for the whole run.

#include "platform/dialog.h"
#include "reading/birth_date.h"
#include "reading/pair_rules.h"
#include "reading/reading_birthdates.h"

class TCalc : public TDialog, public PairReading, public ReadingBirthdates {
  public:
    TCalc();
    ~TCalc() override;

    void SetupWindow() override;

    void HandleButtonMsg1(TMessage& msg);  // Compatibility: one reading
    void HandleButtonMsg2(TMessage& msg);  // About

    // One reading, from the entry dialog to the result dialog.
    void comp();

    // What the result dialog shows besides the score: YourBirthdate and the partner's copy.
    std::string_view OwnBirthdateText() const override;
    std::string_view PartnerBirthdateText() const override;

    char YourBirthdate[kBirthdateBufferSize];
    // The partner's birthdate as typed in the last reading that reached its result.
    char LastPartnerBirthdate[kBirthdateBufferSize] = {};
};
