#include "entry/tdiaw2.h"

#include <cstring>
#include <string>

#include "entry/birthdate_entry.h"
#include "platform/edit.h"
#include "reading/birth_date.h"
#include "resources/resource_ids.h"

namespace {

// Where the first entry dialog has its own-date field, in pixels.
constexpr int kOwnFieldX = 120;
constexpr int kOwnFieldY = 20;
constexpr int kOwnFieldWidth = 140;
constexpr int kOwnFieldHeight = 24;
constexpr WORD kOwnFieldTextLength = 30;

}  // namespace

Tdiaw2::Tdiaw2(TWindowsObject* parent, const char* templateName, char* yourBirthdate,
               char* partnerBirthdate, YearRange years)
    : TDialog(parent, templateName),
      YourBirthdateBuffer(yourBirthdate),
      PartnerBirthdateBuffer(partnerBirthdate),
      BirthYears(years) {
    const std::string storedText(YourBirthdateBuffer,
                                 strnlen(YourBirthdateBuffer, kBirthdateBufferSize - 1));
    // Owned by this dialog as its child, built with it after the template's controls.
    new TEdit(this, kOwnBirthdateId, storedText.c_str(), kOwnFieldX, kOwnFieldY, kOwnFieldWidth,
              kOwnFieldHeight, kOwnFieldTextLength, FALSE);
}

Tdiaw2::~Tdiaw2() = default;

void Tdiaw2::SetupWindow() {
    TDialog::SetupWindow();
    DescribeBirthdateFields(HWindow);
}

bool Tdiaw2::CanClose() {
    return AcceptBirthdates(HWindow, YourBirthdateBuffer, PartnerBirthdateBuffer, BirthYears);
}
