#pragma once
// What pairlore-cli --batch must answer for one input line, judged apart from the batch code:
// the line split here as CSV, a byte-order mark before the first passed over, its texts given
// back; each rejection's message and each accepted date from the date judge, ISO dates among
// them, and the reason in the words of the reason judge; the numbers from the judges' own reading
// of the printed tables, the rank from that reading with every partner of the range, and the
// verdict lines from the printed verdict table. Nothing comes from the engine.

#include <cstdint>
#include <string_view>

#include "date_oracle.h"

// `line` is one input line and `object` the output line that answers it, both without their
// '\n', its dates read within `years`, the input read without --header, so that a refused first
// line that reads like a header has the hint. Any difference is a fuzz failure. True when the
// line was a valid reading.
bool JudgeBatchLine(std::string_view line, std::uint64_t lineNumber, bool explain,
                    std::string_view object, OracleYears years);

// Each line of `input`, to each '\n' and a last one without, against its answer in `output`: as
// many answers, in order, nothing left over. True when every line was a valid reading.
bool JudgeBatchOutput(std::string_view input, bool explain, std::string_view output,
                      OracleYears years);
