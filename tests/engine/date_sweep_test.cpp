// Properties over every date of the century and of the wide range 1901-2099, and over a large
// sample of pairs.

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "reading/date_rules.h"
#include "reading/full_reading.h"
#include "reading/pair_rules.h"
#include "reading/year_range.h"
#include "tests/support/printed_signs.h"

namespace {

namespace chr = std::chrono;

struct Ymd {
    int year, month, day;
};

// Day of the year as month * 100 + day, enough to compare dates within one year.
int MonthDay(int month, int day) {
    return month * 100 + day;
}

int NewYearOf(int year) {
    const PrintedNewYear& printed = kPrintedNewYears[static_cast<std::size_t>(year - 1900)];
    return MonthDay(printed.month, printed.day);
}

int AnimalOfLunarYear(int lunarYear) {
    return ((lunarYear - 1902) % 12 + 12) % 12 + 1;
}

int ExpectedAnimal(const Ymd& d) {
    const bool before = MonthDay(d.month, d.day) < NewYearOf(d.year);
    return AnimalOfLunarYear(before ? d.year - 1 : d.year);
}

// The sign whose days hold the date; exactly one does.
int ExpectedSign(const Ymd& d) {
    int sign = 0;
    for (const PrintedSign& s : kPrintedWesternSigns) {
        if (!Holds(s, d.month, d.day)) continue;
        EXPECT_EQ(sign, 0) << d.month << "/" << d.day << " lies in two signs";
        sign = s.number;
    }
    return sign;
}

int DigitalRoot(std::string_view digits) {
    int sum = 0;
    for (char c : digits)
        sum += c - '0';
    return sum < 10 ? sum : DigitalRoot(std::to_string(sum));
}

int ExpectedDayNumber(const Ymd& d) {
    return DigitalRoot(std::to_string(d.day));
}

int ExpectedBirthNumber(const Ymd& d) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d%02d%04d", d.month, d.day, d.year);
    return DigitalRoot(digits);
}

bool IsCalendarDate(int year, int month, int day) {
    return chr::year_month_day{chr::year{year}, chr::month{static_cast<unsigned>(month)},
                               chr::day{static_cast<unsigned>(day)}}
        .ok();
}

std::vector<Ymd> EveryDateFrom1901To(int lastYear) {
    std::vector<Ymd> dates;
    for (chr::sys_days day = chr::year{1901} / 1 / 1; day <= chr::year{lastYear} / 12 / 31;
         day += chr::days{1}) {
        const chr::year_month_day ymd{day};
        dates.push_back({int{ymd.year()}, static_cast<int>(unsigned{ymd.month()}),
                         static_cast<int>(unsigned{ymd.day()})});
    }
    return dates;
}

const std::vector<Ymd>& AllDates() {
    static const std::vector<Ymd> dates = EveryDateFrom1901To(1999);
    return dates;
}

const std::vector<Ymd>& AllWideDates() {
    static const std::vector<Ymd> dates = EveryDateFrom1901To(2099);
    return dates;
}

using Spelling = std::string (*)(const Ymd&);

template <typename... Args>
std::string Format(const char* format, Args... args) {
    char text[kBirthdateBufferSize];
    std::snprintf(text, sizeof text, format, args...);
    return text;
}

constexpr Spelling kSpellings[] = {
    [](const Ymd& d) { return Format("%02d/%02d/%02d", d.month, d.day, d.year % 100); },
    [](const Ymd& d) { return Format("%d/%d/%d", d.month, d.day, d.year); },
    [](const Ymd& d) { return Format(" %d / %d / %d ", d.month, d.day, d.year % 100); },
    [](const Ymd& d) { return Format("\t%03d/\t%d/%05d\r\n", d.month, d.day, d.year); },
};

// The spellings that write the whole year, which the wide range needs after 1999.
constexpr Spelling kFullYearSpellings[] = {
    kSpellings[1],
    kSpellings[3],
    [](const Ymd& d) { return Format("%02d/%02d/%04d", d.month, d.day, d.year); },
};

PersonSigns SignsOf(const std::string& text, YearRange years = kDefaultYears) {
    BirthdateBuffer buffer{};
    text.copy(buffer, kBirthdateBufferSize - 1);
    return DerivePersonSigns(ParseBirthdate(buffer, years));
}

BirthDate DateOf(const Ymd& d) {
    return BirthDate{static_cast<std::int16_t>(d.month), static_cast<std::int16_t>(d.day),
                     static_cast<std::int16_t>(d.year)};
}

TEST(EveryDate, CenturyHasAllItsDays) {
    EXPECT_EQ(AllDates().size(), 99u * 365u + 24u);  // 1904 to 1996: 24 leap years
}

TEST(EveryDate, AcceptedInEverySpelling) {
    for (const Ymd& d : AllDates()) {
        for (Spelling spell : kSpellings) {
            const std::string text = spell(d);
            ASSERT_EQ(OwnCheck(CheckBirthdate(text)), EntryCheck::Accepted) << '"' << text << '"';
        }
    }
}

TEST(EveryDate, ParsesToItsMonthDayAndYear) {
    for (const Ymd& d : AllDates()) {
        for (Spelling spell : kSpellings) {
            const BirthDate parsed = SignsOf(spell(d)).Date;
            ASSERT_EQ(parsed, (BirthDate{static_cast<std::int16_t>(d.month),
                                         static_cast<std::int16_t>(d.day),
                                         static_cast<std::int16_t>(d.year)}))
                << '"' << spell(d) << '"';
        }
    }
}

TEST(EveryDate, DerivesTheExpectedNumbers) {
    for (const Ymd& d : AllDates()) {
        const PersonSigns p = SignsOf(kSpellings[0](d));
        const std::string what = kSpellings[1](d);
        ASSERT_EQ(p.WesternSign, ExpectedSign(d)) << what;
        ASSERT_EQ(p.LunarAnimal, ExpectedAnimal(d)) << what;
        ASSERT_EQ(p.DayNumber, ExpectedDayNumber(d)) << what;
        ASSERT_EQ(p.BirthNumber, ExpectedBirthNumber(d)) << what;
    }
}

TEST(EveryDate, AWholeReadingDerivesWhatTheParseGives) {
    for (const Ymd& d : AllDates()) {
        for (Spelling spell : kSpellings) {
            const std::string text = spell(d);
            const FullReading reading = ReadBirthdates(text, text);
            ASSERT_EQ(reading.check, EntryCheck::Accepted) << '"' << text << '"';
            ASSERT_EQ(reading.person1, SignsOf(text)) << '"' << text << '"';
            ASSERT_EQ(reading.person2, reading.person1) << '"' << text << '"';
        }
    }
}

TEST(EveryDate, AllSpellingsGiveIdenticalSigns) {
    for (const Ymd& d : AllDates()) {
        const PersonSigns first = SignsOf(kSpellings[0](d));
        for (Spelling spell : kSpellings)
            ASSERT_EQ(SignsOf(spell(d)), first) << '"' << spell(d) << '"';
    }
}

TEST(EveryDate, AcceptedExactlyWhenItIsOnTheCalendar) {
    for (int year = 1901; year <= 1999; ++year) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = 0; day <= 32; ++day) {
                const EntryCheck expected =
                    month >= 1 && month <= 12 && day >= 1 && IsCalendarDate(year, month, day)
                        ? EntryCheck::Accepted
                        : EntryCheck::OwnIncorrect;
                const Ymd d{year, month, day};
                for (Spelling spell : {kSpellings[0], kSpellings[1]}) {
                    ASSERT_EQ(OwnCheck(CheckBirthdate(spell(d))), expected)
                        << '"' << spell(d) << '"';
                }
            }
        }
    }
}

TEST(EveryDate, FebruaryTwentyNinthOnlyInLeapYears) {
    int leapYears = 0;
    for (int year = 1901; year <= 1999; ++year) {
        const bool leap = chr::year{year}.is_leap();
        leapYears += leap;
        EXPECT_EQ(OwnCheck(CheckBirthdate(Format("2/29/%d", year))),
                  leap ? EntryCheck::Accepted : EntryCheck::OwnIncorrect)
            << year;
    }
    EXPECT_EQ(leapYears, 24);
}

TEST(EveryWideDate, RangeHasAllItsDays) {
    EXPECT_EQ(AllWideDates().size(), 199u * 365u + 49u);  // 1904 to 2096: 49 leap years
}

// After 1999 only the wide range takes a date; before, both do.
TEST(EveryWideDate, AcceptedInTheRangesThatHoldItsYear) {
    for (const Ymd& d : AllWideDates()) {
        const EntryCheck byDefault =
            d.year <= 1999 ? EntryCheck::Accepted : EntryCheck::YearOutOfRange;
        for (Spelling spell : kFullYearSpellings) {
            const std::string text = spell(d);
            ASSERT_EQ(OwnCheck(CheckBirthdate(text, nullptr, kWideYears)), EntryCheck::Accepted)
                << '"' << text << '"';
            ASSERT_EQ(OwnCheck(CheckBirthdate(text)), byDefault) << '"' << text << '"';
        }
    }
}

TEST(EveryWideDate, ParsesToItsMonthDayAndYear) {
    for (const Ymd& d : AllWideDates()) {
        for (Spelling spell : kFullYearSpellings) {
            BirthDate checked;
            ASSERT_EQ(OwnCheck(CheckBirthdate(spell(d), &checked, kWideYears)),
                      EntryCheck::Accepted);
            ASSERT_EQ(checked, DateOf(d)) << '"' << spell(d) << '"';
            ASSERT_EQ(SignsOf(spell(d), kWideYears).Date, DateOf(d)) << '"' << spell(d) << '"';
        }
    }
}

TEST(EveryWideDate, DerivesTheExpectedNumbers) {
    for (const Ymd& d : AllWideDates()) {
        const std::string text = kSpellings[1](d);
        const PersonSigns p = SignsOf(text, kWideYears);
        ASSERT_EQ(p.WesternSign, ExpectedSign(d)) << text;
        ASSERT_EQ(p.LunarAnimal, ExpectedAnimal(d)) << text;
        ASSERT_EQ(p.DayNumber, ExpectedDayNumber(d)) << text;
        ASSERT_EQ(p.BirthNumber, ExpectedBirthNumber(d)) << text;
    }
}

TEST(EveryWideDate, AWholeReadingDerivesWhatTheParseGives) {
    for (const Ymd& d : AllWideDates()) {
        for (Spelling spell : kFullYearSpellings) {
            const std::string text = spell(d);
            const FullReading reading = ReadBirthdates(text, text, kWideYears);
            ASSERT_EQ(reading.check, EntryCheck::Accepted) << '"' << text << '"';
            ASSERT_EQ(reading.person1, SignsOf(text, kWideYears)) << '"' << text << '"';
            ASSERT_EQ(reading.person2, reading.person1) << '"' << text << '"';
        }
    }
}

// The century's dates read the same in either range, whichever way the year is written.
TEST(EveryWideDate, TheCenturyReadsAsInTheDefaultRange) {
    for (const Ymd& d : AllDates()) {
        for (Spelling spell : kSpellings)
            ASSERT_EQ(SignsOf(spell(d), kWideYears), SignsOf(spell(d))) << '"' << spell(d) << '"';
    }
}

TEST(EveryWideDate, AcceptedExactlyWhenItIsOnTheCalendar) {
    for (int year = 1901; year <= 2099; ++year) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = 0; day <= 32; ++day) {
                const EntryCheck expected =
                    month >= 1 && month <= 12 && day >= 1 && IsCalendarDate(year, month, day)
                        ? EntryCheck::Accepted
                        : EntryCheck::OwnIncorrect;
                const std::string text = kSpellings[1](Ymd{year, month, day});
                ASSERT_EQ(OwnCheck(CheckBirthdate(text, nullptr, kWideYears)), expected)
                    << '"' << text << '"';
            }
        }
    }
}

// Every fourth year has February 29, 2000 too; 2100 is out of the range before it is a date.
TEST(EveryWideDate, FebruaryTwentyNinthEveryFourthYear) {
    int leapYears = 0;
    for (int year = 1901; year <= 2099; ++year) {
        const bool leap = year % 4 == 0;
        leapYears += leap;
        EXPECT_EQ(OwnCheck(CheckBirthdate(Format("2/29/%d", year), nullptr, kWideYears)),
                  leap ? EntryCheck::Accepted : EntryCheck::OwnIncorrect)
            << year;
    }
    EXPECT_EQ(leapYears, 49);
    EXPECT_EQ(OwnCheck(CheckBirthdate("2/29/2100", nullptr, kWideYears)),
              EntryCheck::YearOutOfRange);
}

class PairSample : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        signs_ = new std::vector<PersonSigns>();
        for (const Ymd& d : AllDates())
            signs_->push_back(SignsOf(kSpellings[1](d)));
    }
    static void TearDownTestSuite() {
        delete signs_;
        signs_ = nullptr;
    }
    static std::vector<PersonSigns>* signs_;
};

std::vector<PersonSigns>* PairSample::signs_ = nullptr;

TEST_F(PairSample, SwappingThePersonsChangesNothing) {
    std::mt19937_64 random(0x5eed'1994'0521ULL);
    std::uniform_int_distribution<std::size_t> pick(0, signs_->size() - 1);
    std::array<int, 7> scores{};
    for (int i = 0; i < 1'000'000; ++i) {
        const PersonSigns& p1 = (*signs_)[pick(random)];
        const PersonSigns& p2 = (*signs_)[pick(random)];
        PairReading forward;
        PairReading backward;
        PairTrace f;
        PairTrace b;
        ApplyPairRules(p1, p2, forward, &f);
        ApplyPairRules(p2, p1, backward, &b);

        ASSERT_EQ(forward.Score, backward.Score) << i;
        ASSERT_EQ(forward.YearMatch, backward.YearMatch) << i;
        ASSERT_EQ(f.SignVerdict, b.SignVerdict) << i;
        ASSERT_EQ(f.PairGrade, b.PairGrade) << i;
        ASSERT_EQ(f.DayAffinityA, b.DayAffinityB) << i;
        ASSERT_EQ(f.DayAffinityB, b.DayAffinityA) << i;

        ASSERT_GE(forward.Score, kMinScore);
        ASSERT_LE(forward.Score, kMaxScore);
        ASSERT_GE(f.RunningScore, kMinScore);
        ASSERT_LE(f.RunningScore, kMaxScore);
        ASSERT_EQ(forward.Score, f.RunningScore + f.TallyChange + f.YearMatchPenalty);
        ASSERT_TRUE(forward.YearMatch == kCompatible || forward.YearMatch == kIncompatible ||
                    forward.YearMatch == kNoVerdict);
        ++scores[forward.Score - kMinScore];
    }
    for (int s = kMinScore; s <= kMaxScore; ++s)
        EXPECT_GT(scores[s - kMinScore], 0) << "score " << s << " never occurred";
}

TEST_F(PairSample, EachStepFollowsItsRule) {
    std::mt19937 random(1960);
    std::uniform_int_distribution<std::size_t> pick(0, signs_->size() - 1);
    for (int i = 0; i < 100'000; ++i) {
        const PersonSigns& p1 = (*signs_)[pick(random)];
        const PersonSigns& p2 = (*signs_)[pick(random)];
        PairReading reading;
        PairTrace trace;
        ApplyPairRules(p1, p2, reading, &trace);
        const char animals = AnimalPairVerdict(p1.LunarAnimal, p2.LunarAnimal);
        ASSERT_EQ(reading.YearMatch, animals);
        ASSERT_EQ(trace.AnimalChange, animals == kCompatible     ? 1
                                      : animals == kIncompatible ? -1
                                                                 : 0);
        ASSERT_EQ(trace.SignVerdict, SignPairVerdict(p1.WesternSign, p2.WesternSign));
        ASSERT_EQ(trace.DayAffinityA, DayAffinity(p1, p2));
        ASSERT_EQ(trace.DayAffinityB, DayAffinity(p2, p1));
        ASSERT_EQ(trace.RunningScore, trace.AnimalChange + trace.DayAffinityA + trace.DayAffinityB);
        ASSERT_EQ(trace.PairGrade, PairGradeOf(p1.BirthNumber, p2.BirthNumber));
        ASSERT_EQ(trace.TallyChange,
                  TallyChange(trace.RunningScore, trace.PairGrade, trace.SignVerdict));
        ASSERT_EQ(trace.YearMatchPenalty,
                  trace.RunningScore == -1 && trace.PairGrade == 'd' && animals == kIncompatible
                      ? -1
                      : 0);
    }
}

}  // namespace
