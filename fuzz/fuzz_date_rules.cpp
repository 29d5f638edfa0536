// Any bytes as one typed birthdate, in the default years and in the wide range alike: the entry
// rules must agree with a plain reading of them, and the parse must stay inside its
// 40-character buffer and give the date the rules read whenever they accept it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "date_oracle.h"
#include "fuzz_check.h"
#include "reading/birth_date.h"
#include "reading/date_rules.h"
#include "reading/person_signs.h"
#include "reading/year_range.h"

namespace {

struct VerdictPair {
    OracleVerdict oracle;
    EntryCheck expectedWithOwn;
    EntryCheck expectedWithPartner;
};

constexpr std::array<VerdictPair, 3> kVerdicts = {{
    {OracleVerdict::Accepted, EntryCheck::Accepted, EntryCheck::Accepted},
    {OracleVerdict::YearOutOfRange, EntryCheck::YearOutOfRange, EntryCheck::YearOutOfRange},
    {OracleVerdict::Incorrect, EntryCheck::OwnIncorrect, EntryCheck::PartnerIncorrect},
}};

const VerdictPair& Expected(OracleVerdict verdict) {
    return *std::find_if(kVerdicts.begin(), kVerdicts.end(),
                         [&](const VerdictPair& v) { return v.oracle == verdict; });
}

struct Range {
    YearRange engine;
    OracleYears judge;
};

constexpr std::array<Range, 2> kRanges = {{
    {kDefaultYears, kOracleDefaultYears},
    {kWideYears, kOracleWideYears},
}};

void CheckRules(std::string_view text, const OracleDate& judged, const Range& range) {
    const VerdictPair& expected = Expected(judged.verdict);
    BirthDate date{};
    FUZZ_CHECK(OwnCheck(CheckBirthdate(text, &date, range.engine)) == expected.expectedWithOwn);
    if (judged.verdict == OracleVerdict::Accepted) {
        FUZZ_CHECK(date.Month == judged.month && date.Day == judged.day &&
                   date.Year == judged.year);
    }
    FUZZ_CHECK(PartnerCheck(CheckBirthdate(text, nullptr, range.engine)) ==
               expected.expectedWithPartner);
}

// Exactly 40 bytes on the heap, without a NUL when the input fills them, so that a read past
// the buffer lands in the allocator's red zone. What follows a short text's NUL is not
// zero, so a parse that reads on past the NUL would also come out wrong.
std::unique_ptr<char[]> FieldBuffer(const std::uint8_t* data, std::size_t size) {
    auto buffer = std::make_unique<char[]>(kBirthdateBufferSize);
    std::memset(buffer.get(), '7', kBirthdateBufferSize);
    const std::size_t n = std::min(size, kBirthdateBufferSize);
    std::memcpy(buffer.get(), data, n);
    if (n < kBirthdateBufferSize) buffer[n] = '\0';
    return buffer;
}

const BirthdateBuffer& AsBirthdateBuffer(const char* bytes) {
    return *reinterpret_cast<const BirthdateBuffer*>(bytes);
}

// Whatever the text, the derivations must get a date their tables cover, no later than the
// range's last year.
void CheckAnyParse(const BirthDate& date, const Range& range) {
    FUZZ_CHECK(date.Month >= 1 && date.Month <= 12);
    FUZZ_CHECK(date.Day >= 1 && date.Day <= 31);
    FUZZ_CHECK(date.Year >= 1900 && date.Year <= range.judge.last);
    const PersonSigns signs = DerivePersonSigns(date);
    FUZZ_CHECK(signs.Date == date);
    FUZZ_CHECK(signs.WesternSign >= 1 && signs.WesternSign <= 12);
    FUZZ_CHECK(signs.LunarAnimal >= 1 && signs.LunarAnimal <= 12);
    FUZZ_CHECK(signs.DayNumber >= 1 && signs.DayNumber <= 9);
    FUZZ_CHECK(signs.BirthNumber >= 1 && signs.BirthNumber <= 9);
}

void CheckAcceptedParse(const BirthDate& date, const OracleDate& judged, const Range& range) {
    FUZZ_CHECK(date.Month >= 1 && date.Month <= 12);
    FUZZ_CHECK(date.Year >= range.judge.first && date.Year <= range.judge.last);
    FUZZ_CHECK(date.Day >= 1 && date.Day <= DaysInMonthOf(date.Month, date.Year));
    FUZZ_CHECK(date.Month == judged.month);
    FUZZ_CHECK(date.Day == judged.day);
    FUZZ_CHECK(date.Year == judged.year);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto buffer = FieldBuffer(data, size);
    for (const Range& range : kRanges) {
        const OracleDate judged = JudgeDateText(text, range.judge);
        CheckRules(text, judged, range);
        const BirthDate date = ParseBirthdate(AsBirthdateBuffer(buffer.get()), range.engine);
        CheckAnyParse(date, range);
        if (judged.verdict == OracleVerdict::Accepted) CheckAcceptedParse(date, judged, range);
    }
    return 0;
}
