#include "resources/dialog_styles.h"
#include "resources/program_resources.h"

namespace {

constexpr char kHyphens60[] = "------------------------------------------------------------";

// clang-format off
constexpr ControlTemplate kBothDatesControls[] = {
    // kind     id                   text                                        x   y   cx   cy  style
    {kStatic, kNoId,               "Your Birthdate:",                          10, 11,  50, 10, kLeftText},
    {kStatic, kNoId,               "His/Her Birthdate:",                       10, 26,  58, 10, kLeftText},
    {kEdit,   kOwnBirthdateId,     "",                                         62,  9,  68, 12, kDateField},
    {kEdit,   kPartnerBirthdateId, "",                                         70, 25,  60, 12, kDateField},
    {kStatic, kNoId,               "Type the birthdate, using the following ",  9, 49, 124, 10, kLeftText},
    {kStatic, kNoId,               "formate:    ",                              9, 59, 122, 10, kLeftText},
    {kButton, IDOK,                "&OK",                                      27, 95,  32, 14, kPushButton},
    {kButton, IDCANCEL,            "&Cancel",                                  85, 95,  32, 14, kPushButton},
    {kStatic, kNoId,               kHyphens60,                                 10, 41, 122,  7, kLeftText},
    {kStatic, kNoId,               "05/21/94",                                 13, 71, 114,  8, kCentredText},
};

// The own-date field is added by the dialog itself, after these.
constexpr ControlTemplate kPartnerDateControls[] = {
    // kind     id                   text                                       x   y   cx   cy  style
    {kEdit,   kPartnerBirthdateId, "",                                        70, 25,  60, 12, kDateField},
    {kButton, IDOK,                "&OK",                                     27, 95,  32, 14, kPushButton},
    {kButton, IDCANCEL,            "&Cancel",                                 85, 95,  32, 14, kPushButton},
    {kStatic, kNoId,               "Your Birthdate:",                         10, 11,  50, 10, kLeftText},
    {kStatic, kNoId,               "His/Her Birthdate:",                      10, 26,  58, 10, kLeftText},
    {kStatic, kNoId,               "Type the birthdate, using the following",  9, 49, 124, 10, kLeftText},
    {kStatic, kNoId,               "05/21/94",                                13, 71, 114,  8, kCentredText},
    {kStatic, kNoId,               "formate:",                                 9, 59, 122, 10, kLeftText},
    {kStatic, kNoId,               kHyphens60,                                10, 41, 122,  7, kLeftText},
};
// clang-format on

}  // namespace

const DialogTemplate kEntryTemplate = {
    kEntryDialog, "Input Birthdates", 23, 42, 140, 115, kDialogWindow, kBothDatesControls,
};

const DialogTemplate kEntryWithOwnTemplate = {
    kEntryWithOwnDialog, "Input Birthdates", 23, 42, 140, 115, kDialogWindow, kPartnerDateControls,
};
