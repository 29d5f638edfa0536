#include "cli/plain_line.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// What each byte of a line is, bit i for byte i: one JSON takes as it is (printable ASCII but
// the quote and the backslash), one of a date (a digit, '/' or a comma), a '/', a comma.
struct ByteKinds {
    unsigned verbatim = 0, dated = 0, slashes = 0, commas = 0;
};

#if defined(__SSE2__) && !defined(PAIRLORE_PLAIN_LINE_BYTEWISE)

unsigned BitsOf(__m128i lanes, unsigned half) {
    return static_cast<unsigned>(_mm_movemask_epi8(lanes)) << half;
}

// Sixteen bytes at a time.
ByteKinds KindsOf(const char* bytes) {
    ByteKinds kinds;
    for (unsigned half = 0; half < kLongestPlainLine; half += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + half));
        const auto equal = [v](char c) { return _mm_cmpeq_epi8(v, _mm_set1_epi8(c)); };
        const __m128i slashes = equal('/'), commas = equal(',');
        // As signed bytes, printable ASCII and DEL are the ones above 0x1f.
        const __m128i escaped = _mm_or_si128(_mm_or_si128(equal('"'), equal('\\')), equal('\x7f'));
        const __m128i verbatim = _mm_andnot_si128(escaped, _mm_cmpgt_epi8(v, _mm_set1_epi8(0x1f)));
        // From '/' to '9': at most 10 past '/'.
        const __m128i pastSlash = _mm_sub_epi8(v, _mm_set1_epi8('/'));
        const __m128i digitOrSlash =
            _mm_cmpeq_epi8(_mm_subs_epu8(pastSlash, _mm_set1_epi8(10)), _mm_setzero_si128());
        kinds.verbatim |= BitsOf(verbatim, half);
        kinds.dated |= BitsOf(_mm_or_si128(digitOrSlash, commas), half);
        kinds.slashes |= BitsOf(slashes, half);
        kinds.commas |= BitsOf(commas, half);
    }
    return kinds;
}

#else

// A byte at a time, where there is nothing faster.
ByteKinds KindsOf(const char* bytes) {
    ByteKinds kinds;
    for (unsigned i = 0; i < kLongestPlainLine; ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        const bool slash = c == '/', comma = c == ',';
        kinds.verbatim |= static_cast<unsigned>(c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
                          << i;
        kinds.dated |= static_cast<unsigned>((c >= '0' && c <= '9') || slash || comma) << i;
        kinds.slashes |= static_cast<unsigned>(slash) << i;
        kinds.commas |= static_cast<unsigned>(comma) << i;
    }
    return kinds;
}

#endif

std::uint32_t LittleEndian(std::uint32_t value) {
    if constexpr (std::endian::native == std::endian::big) return __builtin_bswap32(value);
    return value;
}

// The number of a month or a day of one or two digits from `start`.
long ShortPartNumber(const char* start, unsigned length) {
    const long first = start[0] & 0x0F, second = start[1] & 0x0F;
    // A sum, not a choice: one digit or two follow no pattern from date to date.
    const long two = length == 2;
    return first + two * (first * 9 + second);
}

// The number of a year of one to four digits from `start`, as one sum of their places rather
// than a loop; the 4 bytes from `start` must be readable.
long YearNumber(const char* start, unsigned length) {
    std::uint32_t v;
    std::memcpy(&v, start, sizeof v);
    v = LittleEndian(v) & 0x0F0F0F0F;
    // The year's digits to the high bytes, what follows them out of the word.
    v = static_cast<std::uint32_t>(std::uint64_t{v} << (8 * ((4 - length) & 3)));
    v = (v * 10 + (v >> 8)) & 0x00FF00FF;  // two numbers of two digits
    v = (v * 100 + (v >> 16)) & 0xFFFF;
    return static_cast<long>(v);
}

// The lowest set bit's place; 31 for none, past every line.
unsigned Lowest(unsigned bits) {
    return static_cast<unsigned>(std::countr_zero(bits | 1U << 31));
}

// Both texts dates of a month and a day of one or two digits and a year of one to four, between
// two '/': their numbers to `plain`. Every test is taken whatever the others gave, since which
// fails follows no pattern from line to line.
bool ReadDates(const char* bytes, const ByteKinds& kinds, unsigned used, unsigned comma,
               PlainLine& plain) {
    const unsigned inLine = (1U << used) - 1;
    unsigned slashes = kinds.slashes & inLine, at[4];
    for (unsigned& slash : at) {
        slash = Lowest(slashes);
        slashes &= slashes - 1;
    }
    bool dates = ((kinds.dated & inLine) == inLine) & (slashes == 0) & (at[1] < comma) &
                 (comma < at[2]) & (at[3] < used);
    // Where each part starts and how long it is; past the line when the form is not a date's,
    // which kPlainLineReach leaves readable.
    const unsigned starts[6] = {0, at[0] + 1, at[1] + 1, comma + 1, at[2] + 1, at[3] + 1};
    const unsigned ends[6] = {at[0], at[1], comma, at[2], at[3], used};
    unsigned lengths[6];
    for (std::size_t i = 0; i < 6; ++i) {
        lengths[i] = ends[i] - starts[i];
        const unsigned longest = i % 3 == 2 ? 4 : 2;
        dates &= (lengths[i] >= 1) & (lengths[i] <= longest);
    }
    long numbers[6];
    for (const std::size_t i : {0, 1, 3, 4})
        numbers[i] = ShortPartNumber(bytes + starts[i], lengths[i]);
    for (const std::size_t i : {2, 5})
        numbers[i] = YearNumber(bytes + starts[i], lengths[i]);
    std::copy(numbers, numbers + 3, plain.own);
    std::copy(numbers + 3, numbers + 6, plain.partner);
    return dates;
}

}  // namespace

bool ReadPlainLine(std::string_view line, std::size_t readable, PlainLine& plain) {
    if (line.size() > kLongestPlainLine) return false;
    const char* bytes = line.data();
    if (readable < kPlainLineReach) {
        std::memset(plain.copy, 0, sizeof plain.copy);
        std::memcpy(plain.copy, line.data(), line.size());
        bytes = plain.copy;
    }
    // What lies past the line's end is looked at but never counts.
    const ByteKinds kinds = KindsOf(bytes);
    const auto used = static_cast<unsigned>(line.size() - (!line.empty() && line.back() == '\r'));
    const unsigned inLine = (1U << used) - 1;
    if ((kinds.verbatim & inLine) != inLine) return false;
    const unsigned commas = kinds.commas & inLine;
    plain.fields = commas == 0 ? 1 : (commas & (commas - 1)) == 0 ? 2 : 3;
    if (plain.fields != 2) return true;
    const unsigned comma = Lowest(commas);
    plain.ownText = {bytes, comma};
    plain.partnerText = {bytes + comma + 1, used - comma - 1};
    plain.dates = ReadDates(bytes, kinds, used, comma, plain);
    return true;
}
