// Two typed birthdates, split at the input's first 0xFF byte, read in the default years and in
// the wide range alike: a whole reading must give the message the date judge gives, or, for
// accepted texts, every value a plain reading of the tables gives, step by step, in both orders
// and from the two 40-character buffers alike.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "date_oracle.h"
#include "fuzz_check.h"
#include "reading/birth_date.h"
#include "reading/full_reading.h"
#include "reading/pair_rules.h"
#include "reading/person_signs.h"
#include "reading/year_range.h"
#include "reading_oracle.h"

namespace {

// Feeds each fuzz input to the engine and to the plain judges in both year ranges and compares
// what they say. The entry point cuts the input into two texts and compares messages first; just
// the texts the judge accepts go on to CheckAccepted. That works out one expected reading and
// holds the full reading, the single rule lookups, the buffer route and the exchanged reading to
// it. Nothing is kept between inputs, so a mismatch depends on the input alone.
struct Range {
    YearRange engine;
    OracleYears judge;
};

// Each row must name the same years twice, in the engine's type and in the judge's. A row whose
// halves differ would report correct readings as mismatches.
constexpr Range kRanges[] = {
    {kDefaultYears, kOracleDefaultYears},
    {kWideYears, kOracleWideYears},
};

void CheckPerson(const PersonSigns& got, const OraclePerson& expected) {
    FUZZ_CHECK(got.Date.Month == expected.month);
    FUZZ_CHECK(got.Date.Day == expected.day);
    FUZZ_CHECK(got.Date.Year == expected.year);
    FUZZ_CHECK(got.WesternSign == expected.westernSign);
    FUZZ_CHECK(got.LunarAnimal == expected.lunarAnimal);
    FUZZ_CHECK(got.DayNumber == expected.dayNumber);
    FUZZ_CHECK(got.BirthNumber == expected.birthNumber);
}

void CheckTrace(const PairTrace& got, const OracleReading& expected) {
    FUZZ_CHECK(got.SignVerdict == expected.signVerdict);
    FUZZ_CHECK(got.AnimalChange == expected.animalChange);
    FUZZ_CHECK(got.DayAffinityA == expected.dayAffinityA);
    FUZZ_CHECK(got.DayAffinityB == expected.dayAffinityB);
    FUZZ_CHECK(got.RunningScore == expected.runningScore);
    FUZZ_CHECK(got.PairGrade == expected.pairGrade);
    FUZZ_CHECK(got.TallyChange == expected.tallyChange);
    FUZZ_CHECK(got.YearMatchPenalty == expected.yearMatchPenalty);
}

void CheckResult(const PairReading& got, const OracleReading& expected) {
    FUZZ_CHECK(got.Score == expected.score);
    FUZZ_CHECK(got.YearMatch == expected.yearMatch);
}

// The rules one at a time, as explanations look them up, the tally in all three columns.
void CheckSingleRules(const OracleReading& expected) {
    const OraclePerson& p1 = expected.person1;
    const OraclePerson& p2 = expected.person2;
    FUZZ_CHECK(SignPairVerdict(p1.westernSign, p2.westernSign) == expected.signVerdict);
    FUZZ_CHECK(AnimalPairVerdict(p1.lunarAnimal, p2.lunarAnimal) == expected.animalVerdict);
    FUZZ_CHECK(PairGradeOf(p1.birthNumber, p2.birthNumber) == expected.pairGrade);
    // A reading uses just the column of its own sign verdict, so the other two are compared here,
    // for the running score and grade this reading reached.
    for (const char verdict : {'c', 'i', '\0'}) {
        FUZZ_CHECK(TallyChange(expected.runningScore, expected.pairGrade, verdict) ==
                   OracleTally(expected.runningScore, expected.pairGrade, verdict));
    }
}

void CheckFullReading(const FullReading& got, const OracleReading& expected) {
    // Acceptance comes first, because the signs and scores compared below have a meaning for an
    // accepted entry only.
    FUZZ_CHECK(got.check == EntryCheck::Accepted);
    CheckPerson(got.person1, expected.person1);
    CheckPerson(got.person2, expected.person2);
    CheckTrace(got.trace, expected);
    CheckResult(got.result, expected);
    // The affinity has a direction: A goes from person 1 to person 2, B the other way, so the
    // arguments change places.
    FUZZ_CHECK(DayAffinity(got.person1, got.person2) == expected.dayAffinityA);
    FUZZ_CHECK(DayAffinity(got.person2, got.person1) == expected.dayAffinityB);
}

// As the main window reads the buffers its entry dialog filled: accepted texts fit with a NUL.
PersonSigns SignsFromBuffer(std::string_view text, YearRange years) {
    // Strictly less, to leave room for the NUL, and before the copy, which has no bound of its
    // own.
    FUZZ_CHECK(text.size() < kBirthdateBufferSize);
    // The braces fill the buffer with zeros. The view carries no terminator, so these zeros end
    // the copied text.
    BirthdateBuffer buffer{};
    std::copy(text.begin(), text.end(), buffer);
    return DerivePersonSigns(ParseBirthdate(buffer, years));
}

void CheckFromBuffers(std::string_view own, std::string_view partner, YearRange years,
                      const OracleReading& expected) {
    const PersonSigns person1 = SignsFromBuffer(own, years);
    const PersonSigns person2 = SignsFromBuffer(partner, years);
    CheckPerson(person1, expected.person1);
    CheckPerson(person2, expected.person2);
    PairReading result;
    PairTrace trace;
    // Runs the rules directly on signs parsed from the buffers, so the result owes nothing to the
    // full reading compared earlier.
    ApplyPairRules(person1, person2, result, &trace);
    CheckTrace(trace, expected);
    CheckResult(result, expected);
}

// Call it for accepted entries only: OracleSigns needs a real date within its years.
void CheckAccepted(std::string_view own, std::string_view partner, YearRange years,
                   const OracleEntry& entry, const FullReading& reading) {
    const OraclePerson person1 = OracleSigns(entry.own.month, entry.own.day, entry.own.year);
    const OraclePerson person2 =
        OracleSigns(entry.partner.month, entry.partner.day, entry.partner.year);
    const OracleReading expected = OracleRead(person1, person2);
    CheckFullReading(reading, expected);
    CheckSingleRules(expected);
    CheckFromBuffers(own, partner, years, expected);
    // The exchanged expectation is read afresh with the persons swapped, not by swapping fields,
    // so the affinities A and B trade places by the rule itself.
    CheckFullReading(ReadBirthdates(partner, own, years), OracleRead(person2, person1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // A further 0xFF stays in the partner's text, as one more byte that both sides have to judge.
    const auto split = input.find('\xff');
    // Without a 0xFF, split is npos and substr takes the whole input as the own text.
    const std::string_view own = input.substr(0, split);
    // The test for npos is needed because npos + 1 wraps round to 0, which would hand the whole
    // input to the partner as well.
    const std::string_view partner =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 1);

    for (const Range& range : kRanges) {
        const OracleEntry entry = JudgeEntry(own, partner, range.judge);
        const FullReading reading = ReadBirthdates(own, partner, range.engine);
        FUZZ_CHECK(EntryMessage(reading.check, range.engine) == entry.message);
        // An empty message is the judge's way of saying accepted, so the engine's verdict must
        // agree with it and not just its text.
        FUZZ_CHECK((reading.check == EntryCheck::Accepted) == entry.message.empty());
        if (entry.message.empty()) CheckAccepted(own, partner, range.engine, entry, reading);
    }
    // libFuzzer takes 0 as leave to keep the input in its corpus.
    return 0;
}
