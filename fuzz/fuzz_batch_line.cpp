// Any bytes as the input of pairlore-cli --batch, cut into lines at '\n': every line gives
// exactly one line of output, a well-formed JSON object that carries the line's number and
// an error exactly when the line was not a valid reading. A line that arrives in pieces
// must be answered as the whole line is.

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "cli/batch.h"
#include "fuzz_check.h"
#include "strict_json.h"

namespace {

// Piece lengths that a line is cut into, again and again, when it comes in pieces.
constexpr std::array<std::size_t, 6> kPieceLengths = {1, 2, 3, 5, 8, 13};

std::string LinePrefix(std::uint64_t lineNumber) {
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.begin(), digits.end(), lineNumber).ptr;
    return "{\"line\":" + std::string(digits.begin(), end) + ",";
}

void CheckOutputLine(std::string_view out, std::uint64_t lineNumber, bool valid) {
    FUZZ_CHECK(!out.empty() && out.back() == '\n');
    const std::string_view object = out.substr(0, out.size() - 1);
    FUZZ_CHECK(object.find('\n') == std::string_view::npos);
    FUZZ_CHECK(IsStrictJson(object));
    FUZZ_CHECK(object.starts_with(LinePrefix(lineNumber)));
    const bool hasError = object.find("\"error\":") != std::string_view::npos;
    const bool hasScore = object.find("\"score\":") != std::string_view::npos;
    FUZZ_CHECK(hasError != valid);
    FUZZ_CHECK(hasScore == valid);
}

std::string_view InPieces(std::string_view line, std::size_t start, PartialLine& partial) {
    partial.Clear();
    for (std::size_t i = start; !line.empty(); ++i) {
        const std::size_t n = std::min(line.size(), kPieceLengths[i % kPieceLengths.size()]);
        partial.Append(line.substr(0, n));
        line.remove_prefix(n);
    }
    return partial.Equivalent();
}

void CheckLine(std::string_view line, std::uint64_t lineNumber) {
    PartialLine partial;
    for (const bool explain : {false, true}) {
        std::string whole;
        const bool valid = AppendBatchLine(line, lineNumber, explain, whole);
        CheckOutputLine(whole, lineNumber, valid);
        for (std::size_t start = 0; start < kPieceLengths.size(); ++start) {
            std::string pieces;
            FUZZ_CHECK(AppendBatchLine(InPieces(line, start, partial), lineNumber, explain,
                                       pieces) == valid);
            FUZZ_CHECK(pieces == whole);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    std::uint64_t lineNumber = 0;
    while (!input.empty()) {
        const auto end = input.find('\n');
        CheckLine(input.substr(0, end), ++lineNumber);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
    }
    return 0;
}
