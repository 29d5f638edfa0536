#include "cli/plain_line.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// The bytes of a line that may stand in a plain line (digits, '/' and commas), and where its '/'
// and commas are: bit i for byte i.
struct ByteKinds {
    unsigned allowed = 0, slashes = 0, commas = 0;
};

#if defined(__SSE2__) && !defined(PAIRLORE_PLAIN_LINE_BYTEWISE)

// Sixteen bytes at a time.
ByteKinds KindsOf(const char* bytes) {
    ByteKinds kinds;
    for (unsigned half = 0; half < kLongestPlainLine; half += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + half));
        const __m128i slashes = _mm_cmpeq_epi8(v, _mm_set1_epi8('/'));
        const __m128i commas = _mm_cmpeq_epi8(v, _mm_set1_epi8(','));
        // From '/' to '9': at most 10 past '/'.
        const __m128i pastSlash = _mm_sub_epi8(v, _mm_set1_epi8('/'));
        const __m128i digitOrSlash =
            _mm_cmpeq_epi8(_mm_subs_epu8(pastSlash, _mm_set1_epi8(10)), _mm_setzero_si128());
        kinds.allowed |=
            static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(digitOrSlash, commas))) << half;
        kinds.slashes |= static_cast<unsigned>(_mm_movemask_epi8(slashes)) << half;
        kinds.commas |= static_cast<unsigned>(_mm_movemask_epi8(commas)) << half;
    }
    return kinds;
}

#else

// A byte at a time, where there is nothing faster.
ByteKinds KindsOf(const char* bytes) {
    ByteKinds kinds;
    for (unsigned i = 0; i < kLongestPlainLine; ++i) {
        const char c = bytes[i];
        const bool slash = c == '/', comma = c == ',';
        kinds.allowed |= static_cast<unsigned>((c >= '0' && c <= '9') || slash || comma) << i;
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

// The number of the up to four digits from `start`, as one sum of their places rather than a
// loop; the 4 bytes from `start` must be readable.
long PartNumber(const char* start, unsigned length) {
    std::uint32_t v;
    std::memcpy(&v, start, sizeof v);
    v = LittleEndian(v) & 0x0F0F0F0F;
    // The part's digits to the high bytes, what follows them out of the word.
    v = static_cast<std::uint32_t>(std::uint64_t{v} << (8 * (4 - length)));
    v = (v * 10 + (v >> 8)) & 0x00FF00FF;  // two numbers of two digits
    v = (v * 100 + (v >> 16)) & 0xFFFF;
    return static_cast<long>(v);
}

// The lowest set bit's place; 31 for none, past every line.
unsigned Lowest(unsigned bits) {
    return static_cast<unsigned>(std::countr_zero(bits | 1U << 31));
}

}  // namespace

bool ReadPlainLine(std::string_view line, std::size_t readable, PlainLine& plain) {
    if (line.empty() || line.size() > kLongestPlainLine) return false;
    const char* bytes = line.data();
    if (readable < kPlainLineReach) {
        std::memset(plain.copy, 0, sizeof plain.copy);
        std::memcpy(plain.copy, line.data(), line.size());
        bytes = plain.copy;
    }
    // What lies past the line's end is looked at but never counts.
    const ByteKinds kinds = KindsOf(bytes);
    const auto used = static_cast<unsigned>(line.size() - (line.back() == '\r'));
    const unsigned inLine = (1U << used) - 1;
    const unsigned commas = kinds.commas & inLine;
    const unsigned comma = Lowest(commas);
    unsigned slashes = kinds.slashes & inLine, at[4];
    for (unsigned& slash : at) {
        slash = Lowest(slashes);
        slashes &= slashes - 1;
    }
    // Nothing but digits, '/' and the one comma, with two '/' either side of it.
    // One test of them all: which fails follows no pattern from line to line.
    bool plainForm = ((kinds.allowed & inLine) == inLine) & (commas != 0) &
                     ((commas & (commas - 1)) == 0) & (slashes == 0) & (at[1] < comma) &
                     (comma < at[2]) & (at[3] < used);
    const unsigned starts[6] = {0, at[0] + 1, at[1] + 1, comma + 1, at[2] + 1, at[3] + 1};
    const unsigned ends[6] = {at[0], at[1], comma, at[2], at[3], used};
    long numbers[6];
    for (std::size_t i = 0; i < 6; ++i) {
        const unsigned length = ends[i] - starts[i];
        plainForm &= (length >= 1) & (length <= 4);
        numbers[i] = PartNumber(bytes + std::min(starts[i], used), std::min(length, 4U));
    }
    if (!plainForm) return false;
    std::copy(numbers, numbers + 3, plain.own);
    std::copy(numbers + 3, numbers + 6, plain.partner);
    plain.ownText = {bytes, comma};
    plain.partnerText = {bytes + comma + 1, used - comma - 1};
    return true;
}
