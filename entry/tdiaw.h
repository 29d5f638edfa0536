#pragma once
// The entry dialog of the first reading: both birthdate fields start empty.

#include "platform/dialog.h"

class Tdiaw : public TDialog {
  public:
    // The buffers belong to the caller and hold 40 characters each.
    Tdiaw(TWindowsObject* parent, const char* templateName, char* yourBirthdate,
          char* partnerBirthdate);
    ~Tdiaw() override;

    bool CanClose() override;

    char* YourBirthdateBuffer;
    char* PartnerBirthdateBuffer;
};
