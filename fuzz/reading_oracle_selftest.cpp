// The plain reading that judges the engine must itself give the readings worked by hand,
// or the fuzzer would hold the engine to a wrong answer. run-fuzzers runs this before
// fuzzing.

#include <cstdio>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "date_oracle.h"
#include "reading_oracle.h"
#include "tests/support/hand_worked.h"
#include "tests/support/printed_signs.h"
#include "verdict_oracle.h"

namespace {

int failures = 0;

void Expect(bool holds, std::string_view what, std::string_view where) {
    if (holds) return;
    std::fprintf(stderr, "reading_oracle_selftest: %.*s: %.*s\n", static_cast<int>(where.size()),
                 where.data(), static_cast<int>(what.size()), what.data());
    ++failures;
}

OraclePerson PersonOf(std::string_view text, OracleYears years = kOracleDefaultYears) {
    const OracleDate date = JudgeDateText(text, years);
    Expect(date.verdict == OracleVerdict::Accepted, "date not accepted", text);
    return OracleSigns(date.month, date.day, date.year);
}

void CheckWorked(const HandWorked& w) {
    const std::string where = std::string(w.own) + " with " + w.partner;
    const OracleReading r = OracleRead(PersonOf(w.own), PersonOf(w.partner));
    Expect(r.person1.westernSign == w.sign1 && r.person2.westernSign == w.sign2, "signs", where);
    Expect(r.signVerdict == w.signVerdict, "sign verdict", where);
    Expect(r.person1.lunarAnimal == w.animal1 && r.person2.lunarAnimal == w.animal2, "animals",
           where);
    Expect(r.animalChange == w.animalChange, "animal rule", where);
    Expect(r.person1.dayNumber == w.day1 && r.person2.dayNumber == w.day2, "day numbers", where);
    Expect(r.dayAffinityA == w.a && r.dayAffinityB == w.b, "day affinities", where);
    Expect(r.runningScore == w.running, "running score", where);
    Expect(r.person1.birthNumber == w.birth1 && r.person2.birthNumber == w.birth2, "birth numbers",
           where);
    Expect(r.pairGrade == w.grade, "grade", where);
    Expect(r.tallyChange == w.tally, "tally", where);
    Expect(r.yearMatchPenalty == w.penalty, "year match penalty", where);
    Expect(r.score == w.score, "score", where);
    Expect(r.yearMatch == w.yearMatch, "year match", where);

    std::vector<std::string_view> lines = {w.verdict1};
    if (*w.verdict2 != '\0') lines.push_back(w.verdict2);
    Expect(OracleVerdictLines(r.score, r.yearMatch) == lines, "verdict lines", where);

    // Exchanged: A and B trade places, the persons too, and nothing else moves.
    const OracleReading s = OracleRead(r.person2, r.person1);
    Expect(s.dayAffinityA == w.b && s.dayAffinityB == w.a, "exchanged affinities", where);
    Expect(s.signVerdict == r.signVerdict && s.animalChange == r.animalChange &&
               s.runningScore == r.runningScore && s.pairGrade == r.pairGrade &&
               s.tallyChange == r.tallyChange && s.yearMatchPenalty == r.yearMatchPenalty &&
               s.score == r.score && s.yearMatch == r.yearMatch,
           "exchanged reading", where);
}

// 0: the case says nothing about that number.
struct PersonCase {
    const char* text;
    int sign;
    int animal;
    int dayNumber;
    int birthNumber;
};

constexpr PersonCase kPersons[] = {
    {"01/19/94", 10, 0, 0, 0}, {"01/20/94", 11, 0, 0, 0}, {"02/19/94", 11, 0, 0, 0},
    {"02/20/94", 12, 0, 0, 0}, {"03/20/94", 12, 0, 0, 0}, {"03/21/94", 1, 0, 0, 0},
    {"12/21/94", 9, 0, 0, 0},  {"12/22/94", 10, 0, 0, 0}, {"02/10/94", 0, 9, 0, 0},
    {"02/09/94", 0, 8, 0, 0},  {"01/15/60", 0, 10, 0, 0}, {"01/20/98", 0, 12, 0, 0},
    {"01/24/25", 0, 11, 0, 0}, {"01/25/25", 0, 12, 0, 0}, {"01/10/50", 0, 0, 1, 0},
    {"01/19/50", 0, 0, 1, 0},  {"01/28/50", 0, 0, 1, 0},  {"01/31/50", 0, 0, 4, 0},
    {"05/21/94", 3, 9, 3, 4},  {"12/31/99", 10, 2, 4, 8}, {"01/01/01", 10, 11, 1, 4},
    {"09/29/89", 7, 4, 2, 2},
};

// Dates only the wide range accepts, at the new years and the ends of its years.
constexpr PersonCase kWidePersons[] = {
    {"02/05/2000", 11, 3, 5, 9}, {"02/04/2000", 11, 2, 4, 8}, {"2/29/2000", 12, 3, 2, 6},
    {"01/21/2023", 11, 1, 3, 2}, {"01/22/2023", 11, 2, 4, 3}, {"01/20/2099", 11, 5, 2, 5},
    {"01/21/2099", 11, 6, 3, 6}, {"12/31/2099", 10, 6, 4, 9}, {"0001/0001/02001", 10, 3, 1, 5},
};

void CheckPerson(const PersonCase& c, OracleYears years) {
    const OraclePerson p = PersonOf(c.text, years);
    if (c.sign != 0) Expect(p.westernSign == c.sign, "western sign", c.text);
    if (c.animal != 0) Expect(p.lunarAnimal == c.animal, "lunar animal", c.text);
    if (c.dayNumber != 0) Expect(p.dayNumber == c.dayNumber, "day number", c.text);
    if (c.birthNumber != 0) Expect(p.birthNumber == c.birthNumber, "birth number", c.text);
}

// What the date judge makes of a text in the default range and in the wide one.
struct RangeCase {
    const char* text;
    OracleVerdict byDefault;
    OracleVerdict wide;
    long year;  // the year read, whatever the verdict
};

constexpr OracleVerdict kAccepted = OracleVerdict::Accepted;
constexpr OracleVerdict kOutOfRange = OracleVerdict::YearOutOfRange;
constexpr OracleVerdict kIncorrect = OracleVerdict::Incorrect;

constexpr RangeCase kRangeCases[] = {
    {"1/1/1901", kAccepted, kAccepted, 1901},      {"12/31/1999", kAccepted, kAccepted, 1999},
    {"05/21/05", kAccepted, kAccepted, 1905},      {"1/1/00", kIncorrect, kIncorrect, 0},
    {"1/1/99", kAccepted, kAccepted, 1999},        {"1/1/2000", kOutOfRange, kAccepted, 2000},
    {"12/31/2099", kOutOfRange, kAccepted, 2099},  {"1/1/02050", kOutOfRange, kAccepted, 2050},
    {"1/1/2100", kOutOfRange, kOutOfRange, 2100},  {"1/1/1900", kOutOfRange, kOutOfRange, 1900},
    {"1/1/100", kOutOfRange, kOutOfRange, 100},    {"2/29/2000", kOutOfRange, kAccepted, 2000},
    {"2/29/2096", kOutOfRange, kAccepted, 2096},   {"2/29/2001", kOutOfRange, kIncorrect, 2001},
    {"2/29/2100", kOutOfRange, kOutOfRange, 2100}, {"13/1/2000", kOutOfRange, kIncorrect, 2000},
    {"4/31/2024", kOutOfRange, kIncorrect, 2024},  {"1/1/2000/", kIncorrect, kIncorrect, 0},
};

void CheckRange(const RangeCase& c) {
    const OracleDate byDefault = JudgeDateText(c.text);
    const OracleDate wide = JudgeDateText(c.text, kOracleWideYears);
    Expect(byDefault.verdict == c.byDefault, "verdict in the default range", c.text);
    Expect(wide.verdict == c.wide, "verdict in the wide range", c.text);
    if (c.byDefault != kIncorrect || c.wide != kIncorrect) {
        Expect(byDefault.year == c.year && wide.year == c.year, "year read", c.text);
    }
}

// The message names the range in use, and the own text is judged before the partner's.
void CheckRangeMessages() {
    const std::string byDefault = "Specify a date that falls between the years 1901 and 1999";
    const std::string wide = "Specify a date that falls between the years 1901 and 2099";
    Expect(JudgeEntry("1/1/2000", "1/1/1950").message == byDefault, "default message", "2000");
    Expect(JudgeEntry("1/1/2100", "1/1/1950", kOracleWideYears).message == wide, "wide message",
           "2100");
    Expect(JudgeEntry("1/1/1950", "1/1/2100", kOracleWideYears).message == wide,
           "wide message for the partner", "2100");
    Expect(JudgeEntry("1/1/2000", "2/30/2000", kOracleWideYears).message ==
               "His/Her Birthdate Entry is incorrect",
           "partner incorrect in the wide range", "2/30/2000");
    Expect(JudgeEntry("1/1/2000", "12/31/2099", kOracleWideYears).message.empty(),
           "accepted in the wide range", "2000 and 2099");
}

// The command line's texts, ISO dates among them, in the default range and in the wide one.
struct CommandLineCase {
    const char* text;
    OracleVerdict byDefault;
    OracleVerdict wide;
    long month = 0, day = 0, year = 0;  // for a text either range accepts
};

constexpr CommandLineCase kCommandLineTexts[] = {
    {"1994-05-21", kAccepted, kAccepted, 5, 21, 1994},
    {" 1901-01-01\t", kAccepted, kAccepted, 1, 1, 1901},
    {"1996-02-29", kAccepted, kAccepted, 2, 29, 1996},
    {"05/21/94", kAccepted, kAccepted, 5, 21, 1994},
    {"2000-02-29", kOutOfRange, kAccepted, 2, 29, 2000},
    {"2099-12-31", kOutOfRange, kAccepted, 12, 31, 2099},
    {"\n2050-07-04 ", kOutOfRange, kAccepted, 7, 4, 2050},
    {"05/21/2000", kOutOfRange, kAccepted, 5, 21, 2000},
    {"1994-02-29", kIncorrect, kIncorrect},
    {"1994-13-01", kIncorrect, kIncorrect},
    {"1994-5-21", kIncorrect, kIncorrect},
    {"94-05-21", kIncorrect, kIncorrect},
    {"1994-05-21x", kIncorrect, kIncorrect},
    {"1994/05/21", kIncorrect, kIncorrect},
    {"+994-05-21", kIncorrect, kIncorrect},
    {"2000-02-30", kOutOfRange, kIncorrect},
    {"2001-02-29", kOutOfRange, kIncorrect},
    {"2100-01-01", kOutOfRange, kOutOfRange},
    {"1900-12-31", kOutOfRange, kOutOfRange},
    {"0094-05-21", kOutOfRange, kOutOfRange},
    {"0000-05-21", kOutOfRange, kOutOfRange},
    {"0001-13-45", kOutOfRange, kOutOfRange},
};

void CheckCommandLineText(const CommandLineCase& c) {
    for (const OracleYears years : {kOracleDefaultYears, kOracleWideYears}) {
        const bool wide = years.last == kOracleWideYears.last;
        const OracleVerdict expected = wide ? c.wide : c.byDefault;
        const OracleDate date = JudgeCommandLineText(c.text, years);
        Expect(date.verdict == expected,
               wide ? "wide command-line verdict" : "command-line verdict", c.text);
        if (expected != kAccepted) continue;
        Expect(date.month == c.month && date.day == c.day && date.year == c.year,
               "command-line date", c.text);
    }
}

// The command line judges both texts as the entry dialog does, ISO dates and all, and names
// the ranges as --years takes them.
void CheckCommandLineEntries() {
    Expect(JudgeCommandLineEntry("0094-05-21", "2/30/1950").message ==
               "Specify a date that falls between the years 1901 and 1999",
           "an ISO year before 100", "0094-05-21");
    Expect(JudgeCommandLineEntry("2/30/1950", "0094-05-21").message ==
               "Your Birthdate Entry is incorrect",
           "the own date first", "2/30/1950");
    Expect(JudgeCommandLineEntry("2000-01-01", "1994-13-01", kOracleWideYears).message ==
               "His/Her Birthdate Entry is incorrect",
           "an incorrect ISO partner", "1994-13-01");
    Expect(JudgeCommandLineEntry("2000-01-01", "2100-01-01", kOracleWideYears).message ==
               "Specify a date that falls between the years 1901 and 2099",
           "an ISO partner after the wide range", "2100-01-01");
    Expect(JudgeEntry("2000-01-01", "1/1/1950", kOracleWideYears).message ==
               "Your Birthdate Entry is incorrect",
           "the entry dialog takes no ISO date", "2000-01-01");
    Expect(OracleYearsName(kOracleDefaultYears) == "1901-1999", "range name", "default");
    Expect(OracleYearsName(kOracleWideYears) == "1901-2099", "range name", "wide");
}

// One direction of the day rule: X's day number, Y's month and day number.
struct AffinityCase {
    int fromDayNumber;
    long toMonth;
    long toDay;
    int affinity;
};

constexpr AffinityCase kAffinities[] = {
    {9, 7, 4, 0},    // month 7 is both favourable and unfavourable for 9
    {9, 7, 1, 0},    // and a favourable day number does not outweigh it
    {9, 3, 4, +1},   // a favourable month alone
    {9, 1, 2, -1},   // unfavourable month and day number count once
    {1, 3, 3, 0},    // neither
    {1, 2, 6, 0},    // favourable month, unfavourable day number
    {8, 10, 8, +1},  // favourable month and day number count once
};

void CheckAffinity(const AffinityCase& c) {
    OraclePerson from;
    from.dayNumber = c.fromDayNumber;
    const OraclePerson to = OracleSigns(c.toMonth, c.toDay, 1950);
    const std::string where = std::to_string(c.fromDayNumber) + " to " + std::to_string(c.toMonth) +
                              "/" + std::to_string(c.toDay);
    Expect(OracleDayAffinity(from, to) == c.affinity, "day affinity", where);
}

void CheckEveryDayOfAYear() {
    for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= DaysInMonthOf(month, 1904); ++day) {
            const OraclePerson p = OracleSigns(month, day, 1904);
            const std::string where = std::to_string(month) + "/" + std::to_string(day) + "/04";
            Expect(p.dayNumber == PrintedDayNumberOf(day), "day number list", where);
        }
    }
}

// Every year: its last day has the animal of its own lunar year, its first day the one before.
void CheckAnimalCycle() {
    for (int year = 1901; year <= 2099; ++year) {
        const int own = ((year - 1902) % 12 + 12) % 12 + 1;
        const int before = own == 1 ? 12 : own - 1;
        const std::string where = std::to_string(year);
        Expect(OracleSigns(12, 31, year).lunarAnimal == own, "animal at the year's end", where);
        Expect(OracleSigns(1, 1, year).lunarAnimal == before, "animal at the year's start", where);
    }
}

// Over many pairs: exchanging gives the same result, scores stay on the scale, all seven occur.
void CheckSymmetryAndRange() {
    std::vector<OraclePerson> people;
    for (const int year : {1901, 1925, 1950, 1972, 1999, 2000, 2033, 2099}) {
        for (int month = 1; month <= 12; ++month) {
            for (const int day : {1, 9, 15, 22, 28})
                people.push_back(OracleSigns(month, day, year));
        }
    }
    std::set<int> scores;
    for (const OraclePerson& p : people) {
        for (const OraclePerson& q : people) {
            const OracleReading pq = OracleRead(p, q);
            const OracleReading qp = OracleRead(q, p);
            scores.insert(pq.score);
            if (pq.score != qp.score || pq.yearMatch != qp.yearMatch) {
                Expect(false, "not symmetric",
                       std::to_string(p.year) + " and " + std::to_string(q.year));
                return;
            }
        }
    }
    Expect(scores == std::set<int>{-3, -2, -1, 0, 1, 2, 3}, "not all seven scores", "sample");
}

void CheckTables() {
    for (const std::string& fault : OracleSignTableFaults())
        Expect(false, fault, "sign tables");
    for (const std::string& fault : OraclePairTableFaults())
        Expect(false, fault, "pair tables");
}

}  // namespace

int main() {
    CheckTables();
    for (const HandWorked& w : kHandWorked)
        CheckWorked(w);
    for (const PersonCase& c : kPersons)
        CheckPerson(c, kOracleDefaultYears);
    for (const PersonCase& c : kWidePersons)
        CheckPerson(c, kOracleWideYears);
    for (const RangeCase& c : kRangeCases)
        CheckRange(c);
    CheckRangeMessages();
    for (const CommandLineCase& c : kCommandLineTexts)
        CheckCommandLineText(c);
    CheckCommandLineEntries();
    for (const AffinityCase& c : kAffinities)
        CheckAffinity(c);
    CheckEveryDayOfAYear();
    CheckAnimalCycle();
    CheckSymmetryAndRange();
    return failures == 0 ? 0 : 1;
}
