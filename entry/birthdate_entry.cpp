#include "entry/birthdate_entry.h"

#include <string>

#include "platform/user.h"
#include "reading/birth_date.h"
#include "reading/date_rules.h"
#include "resources/resource_ids.h"

namespace {

constexpr char kBirthdateForm[] = "month/day/year, as in 05/21/94";

}  // namespace

void DescribeBirthdateFields(HWND dialog) {
    for (const int id : {kOwnBirthdateId, kPartnerBirthdateId})
        SetDlgItemAccessibleDescription(dialog, id, kBirthdateForm);
}

bool AcceptBirthdates(HWND dialog, char* ownBuffer, char* partnerBuffer, YearRange years) {
    GetDlgItemText(dialog, kOwnBirthdateId, ownBuffer, kBirthdateBufferSize);
    GetDlgItemText(dialog, kPartnerBirthdateId, partnerBuffer, kBirthdateBufferSize);
    const EntryCheck check = CheckBirthdates(ownBuffer, partnerBuffer, nullptr, nullptr, years);
    if (check == EntryCheck::Accepted) return true;
    MessageBox(dialog, EntryMessage(check, years).c_str(), "Input Error", MB_OK);
    return false;
}
