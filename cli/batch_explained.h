#pragma once
// The batch format with every intermediate value and the rank, as --batch --explain gives it.

#include <cstdint>
#include <string>
#include <string_view>

// Like AppendBatchLine, with the fields of --json --explain for a valid reading. The rank of
// each own date is worked out once and kept (at most one small record per possible date).
bool AppendBatchLineExplained(std::string_view line, std::uint64_t lineNumber, std::string& out);
