#pragma once
// What both entry dialogs do when OK is pressed.

#include "platform/windows_types.h"
#include "reading/year_range.h"

// Copies both fields into the caller's 40-character buffers, then judges the two texts, their
// years by the range `years`; a rejection is shown in an "Input Error" box owned by the dialog.
// True when both pass.
bool AcceptBirthdates(HWND dialog, char* ownBuffer, char* partnerBuffer, YearRange years);

// Tells assistive technology, for both birthdate fields, the form the dates are typed in, so
// that it is heard with the field's name. Done once the dialog's controls are all made.
void DescribeBirthdateFields(HWND dialog);
