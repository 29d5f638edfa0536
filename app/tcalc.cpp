#include "app/tcalc.h"

#include <cstring>

#include "app/tabtdia.h"
#include "platform/application.h"
#include "resources/resource_ids.h"

TCalc::TCalc() : TDialog(nullptr, kMainWindowDialog, GetApplicationObject()) {
    YearMatch = kNoVerdict;
    BindCommand(kCompatibilityButtonId, &TCalc::HandleButtonMsg1);
    BindCommand(kAboutButtonId, &TCalc::HandleButtonMsg2);
}

TCalc::~TCalc() = default;

// The main window has no child objects to build, so the base's setup is not needed.
void TCalc::SetupWindow() {
    std::memset(YourBirthdate, 0, sizeof YourBirthdate);
}

void TCalc::HandleButtonMsg1(TMessage&) {
    comp();
}

void TCalc::HandleButtonMsg2(TMessage&) {
    GetModule()->ExecDialog(new Tabtdia(this, kAboutDialog));
}

std::string_view TCalc::OwnBirthdateText() const {
    return YourBirthdate;
}

std::string_view TCalc::PartnerBirthdateText() const {
    return LastPartnerBirthdate;
}
