#include "entry/birthdate_entry.h"

#include <string>

#include "platform/user.h"
#include "reading/birth_date.h"
#include "reading/date_rules.h"
#include "resources/resource_ids.h"

bool AcceptBirthdates(HWND dialog, char* ownBuffer, char* partnerBuffer) {
    GetDlgItemText(dialog, kOwnBirthdateId, ownBuffer, kBirthdateBufferSize);
    GetDlgItemText(dialog, kPartnerBirthdateId, partnerBuffer, kBirthdateBufferSize);
    const EntryCheck check = CheckBirthdates(ownBuffer, partnerBuffer);
    if (check == EntryCheck::Accepted) return true;
    MessageBox(dialog, std::string(EntryMessage(check)).c_str(), "Input Error", MB_OK);
    return false;
}
