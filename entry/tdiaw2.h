#pragma once
// The entry dialog of later readings: the own-date field, added here, shows the stored text.

#include "platform/dialog.h"
#include "reading/year_range.h"

class Tdiaw2 : public TDialog {
  public:
    // The buffers belong to the caller and hold 40 characters each; the first is the main
    // window's stored own birthdate. `years` are the years the dates may fall in.
    Tdiaw2(TWindowsObject* parent, const char* templateName, char* yourBirthdate,
           char* partnerBirthdate, YearRange years = kDefaultYears);
    ~Tdiaw2() override;

    void SetupWindow() override;
    bool CanClose() override;

    char* YourBirthdateBuffer;
    char* PartnerBirthdateBuffer;
    YearRange BirthYears;
};
