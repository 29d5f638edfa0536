#pragma once
// The members of a batch answer that are the same for many lines, each written once and copied
// from then on: the error and the reason of a rejected line.

#include <string_view>

#include "reading/date_reasons.h"
#include "reading/date_rules.h"
#include "reading/year_range.h"

// "error" with the entry dialog's message for `check`, in `years`; empty for Accepted.
std::string_view ErrorMemberFor(EntryCheck check, YearRange years);

// The same for a line that is not two fields.
std::string_view NotTwoFieldsMember();

// ,"reason" with a fault of a birthdate of the command line in words, in `years`.
std::string_view ReasonMemberFor(const DateFault& fault, YearRange years);

// ,"reason" with why a line is not two fields.
std::string_view ReasonMemberFor(std::string_view reason);
