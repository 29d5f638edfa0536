#pragma once
// The members of a batch answer that are the same for many lines, each written once and copied
// from then on: the error and the reason of a rejected line.

#include <string>
#include <string_view>

#include "cli/text/padded_text.h"
#include "reading/date_reasons.h"
#include "reading/date_rules.h"
#include "reading/year_range.h"

// A member as written, and again in a room of fixed size when it fits one.
struct BatchMember {
    std::string text;
    PaddedText padded;

    explicit BatchMember(std::string written = {}) : text(std::move(written)), padded(text) {}
};

// "error" with the entry dialog's message for `check`, in `years`; empty for Accepted.
const BatchMember& ErrorMemberFor(EntryCheck check, YearRange years);

// The same for a line that is not two fields.
const BatchMember& NotTwoFieldsMember();

// ,"reason" with a fault of a birthdate of the command line in words, in `years`.
const BatchMember& ReasonMemberFor(const DateFault& fault, YearRange years);

// ,"reason" with why a line is not two fields.
const BatchMember& ReasonMemberFor(std::string_view reason);
