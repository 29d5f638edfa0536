#pragma once
// --group --matrix: every pair's score as a table with the names on both sides, as text or as
// one JSON object; the picture is the module's (png_loader.h).

#include <cstdint>
#include <string>
#include <vector>

#include "cli/group/group_people.h"
#include "group/group_index.h"
#include "group/group_score_matrix.h"

// Groups larger than these (and kMatrixPictureLimit) are refused, with a word on what to use
// instead.
inline constexpr std::size_t kMatrixTableLimit = 1000;

// The table as text or JSON, '\n' at the end, written to standard output row by row; false when
// that failed (reported on standard error).
bool WriteGroupMatrixText(const GroupPeople& people, const std::vector<std::int8_t>& scores);
bool WriteGroupMatrixJson(const GroupPeople& people, const std::vector<std::int8_t>& scores);

// What to say when the group is too large for the table or the picture.
std::string MatrixTooLarge(std::size_t people, bool picture);
