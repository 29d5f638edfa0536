#pragma once
// The entry dialog of the first reading: both birthdate fields start empty.

#include "platform/dialog.h"
#include "reading/year_range.h"

class Tdiaw : public TDialog {
  public:
    // The buffers belong to the caller and hold 40 characters each; `years` are the years the
    // dates may fall in.
    Tdiaw(TWindowsObject* parent, const char* templateName, char* yourBirthdate,
          char* partnerBirthdate, YearRange years = kDefaultYears);
    ~Tdiaw() override;

    void SetupWindow() override;
    bool CanClose() override;

    char* YourBirthdateBuffer;
    char* PartnerBirthdateBuffer;
    YearRange BirthYears;
};
