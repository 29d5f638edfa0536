/*
 * Hands both birthdate fields of a dialog window to shared entry functions:
 * DescribeBirthdateFields once the base class has set the window up, AcceptBirthdates when
 * CanClose must answer whether it may close.
 */
#include "entry/tdiaw.h"

#include "entry/birthdate_entry.h"

Tdiaw::Tdiaw(TWindowsObject* parent, const char* templateName, char* yourBirthdate,
             char* partnerBirthdate, YearRange years)
    : TDialog(parent, templateName),
      YourBirthdateBuffer(yourBirthdate),
      PartnerBirthdateBuffer(partnerBirthdate),
      BirthYears(years) {}

Tdiaw::~Tdiaw() = default;

void Tdiaw::SetupWindow() {
    TDialog::SetupWindow();
    DescribeBirthdateFields(HWindow);
}

bool Tdiaw::CanClose() {
    return AcceptBirthdates(HWindow, YourBirthdateBuffer, PartnerBirthdateBuffer, BirthYears);
}
