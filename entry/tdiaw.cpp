#include "entry/tdiaw.h"

#include "entry/birthdate_entry.h"

Tdiaw::Tdiaw(TWindowsObject* parent, const char* templateName, char* yourBirthdate,
             char* partnerBirthdate)
    : TDialog(parent, templateName),
      YourBirthdateBuffer(yourBirthdate),
      PartnerBirthdateBuffer(partnerBirthdate) {}

Tdiaw::~Tdiaw() = default;

bool Tdiaw::CanClose() {
    return AcceptBirthdates(HWindow, YourBirthdateBuffer, PartnerBirthdateBuffer);
}
