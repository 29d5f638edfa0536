#pragma once
// The worked reading as JSON members: every intermediate value and the rank.

#include "cli/text/json.h"
#include "reading/full_reading.h"
#include "reading/partner_rank.h"
#include "reading/year_range.h"

// JSON members for both persons, every rule's value and the rank, which names the years its
// partners were taken from.
void AppendExplainFields(const FullReading& reading, const ScoreRank& rank, YearRange years,
                         JsonObject& object);
