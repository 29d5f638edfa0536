#pragma once
// The rules an entry dialog applies to the two typed birthdates when OK is pressed, and the
// first rule a text breaks.

#include <string>
#include <string_view>

#include "reading/birth_date.h"
#include "reading/date_fault.h"
#include "reading/date_text.h"
#include "reading/year_range.h"

enum class EntryCheck {
    Accepted,
    BothFieldsRequired,  // either text empty
    OwnIncorrect,        // own date: forbidden character, missing '/', calendar, too long
    PartnerIncorrect,    // partner's date: likewise
    YearOutOfRange,      // either date: a year outside the range in use
};

// The rules on the numbers of a text whose form passed and whose every part holds digits: its
// year within `years` (only the years of the lunar new-year table can be), then the calendar.
// With no fault, the date goes to `date` if given.
DateFault DateNumbersFault(const DateNumbers& numbers, YearRange years = kDefaultYears,
                           BirthDate* date = nullptr);

// The first rule `text` breaks: its form's, then its year's, then a part without digits, then
// the calendar's; Rule::None when the rules accept it, and then its date goes to `date` if given.
DateFault CheckBirthdate(std::string_view text, BirthDate* date = nullptr,
                         YearRange years = kDefaultYears,
                         DateForms forms = DateForms::MonthDayYear);

// The fault of `text` alone.
inline DateFault FindDateFault(std::string_view text, YearRange years = kDefaultYears,
                               DateForms forms = DateForms::MonthDayYear) {
    return CheckBirthdate(text, nullptr, years, forms);
}

// What a fault of the own or the partner's text makes of the two.
EntryCheck OwnCheck(const DateFault& fault);
EntryCheck PartnerCheck(const DateFault& fault);

// The texts are what the fields hold, without a terminating NUL: both given, then the own text
// completely, then the partner's. A text longer than 39 characters cannot come from a field and
// is judged incorrect. When both are accepted, their dates go to `ownDate` and `partnerDate` if
// given: the numbers ParseBirthdate reads from them.
EntryCheck CheckBirthdates(std::string_view own, std::string_view partner,
                           BirthDate* ownDate = nullptr, BirthDate* partnerDate = nullptr,
                           YearRange years = kDefaultYears,
                           DateForms forms = DateForms::MonthDayYear);

// The message the "Input Error" box shows, the year message with the numbers of `years`;
// empty for Accepted.
std::string EntryMessage(EntryCheck check, YearRange years = kDefaultYears);
