#pragma once
// The entry dialog of later readings: the own-date field, added here, shows the stored text.

#include "platform/dialog.h"

class Tdiaw2 : public TDialog {
  public:
    // The buffers belong to the caller and hold 40 characters each; the first is the main
    // window's stored own birthdate.
    Tdiaw2(TWindowsObject* parent, const char* templateName, char* yourBirthdate,
           char* partnerBirthdate);
    ~Tdiaw2() override;

    bool CanClose() override;

    char* YourBirthdateBuffer;
    char* PartnerBirthdateBuffer;
};
