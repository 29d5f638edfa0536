#pragma once
// A reading's fields as JSON members (without the enclosing braces).

#include <string>

#include "reading/full_reading.h"

// "score", "year_match", "verdict" (its lines) and "verdict_text" (one sentence) of an accepted
// reading.
void AppendResultFields(const PairReading& result, std::string& out);

// "error" with the entry dialog's message for a rejected reading.
void AppendErrorField(std::string_view message, std::string& out);

// ,"reason" with why the rules reject a birthdate, in plain words.
void AppendReasonField(std::string_view reason, std::string& out);
