#include "reading/person_signs.h"

#include <array>
#include <cstddef>

#include "reading/lunar_new_year_table.h"

namespace {

// Each month's threshold day: below it the sign that ends in the month, from it on the sign
// that begins in it.
struct SignThreshold {
    std::int16_t threshold;
    std::int16_t before;
    std::int16_t from;
};

constexpr std::array<SignThreshold, 12> kSignByMonth = {{
    {20, 10, 11},  // January
    {20, 11, 12},  // February
    {21, 12, 1},   // March
    {20, 1, 2},    // April
    {21, 2, 3},    // May
    {21, 3, 4},    // June
    {23, 4, 5},    // July
    {23, 5, 6},    // August
    {23, 6, 7},    // September
    {23, 7, 8},    // October
    {22, 8, 9},    // November
    {22, 9, 10},   // December
}};

constexpr std::int16_t WesternSignOf(const BirthDate& date) {
    const SignThreshold& t = kSignByMonth[date.Month - 1];
    return date.Day < t.threshold ? t.before : t.from;
}

// A month and day as one number that orders like the dates.
constexpr int DayOfYearKey(int month, int day) {
    return month * 32 + day;
}

// The lunar new-year table as one comparison a year: the new year's key, the animal before it
// and the animal from it on.
struct LunarBoundary {
    std::int16_t newYear;
    std::int16_t before;
    std::int16_t from;
};

constexpr std::array<LunarBoundary, LunarNewYearTable.size()> MakeBoundaries() {
    std::array<LunarBoundary, LunarNewYearTable.size()> b{};
    for (std::size_t k = 0; k < b.size(); ++k) {
        const LunarNewYear& r = LunarNewYearTable[k];
        b[k] = {static_cast<std::int16_t>(DayOfYearKey(r.Month, r.Day)),
                static_cast<std::int16_t>(r.Animal == 1 ? 12 : r.Animal - 1), r.Animal};
    }
    return b;
}

constexpr auto kBoundaries = MakeBoundaries();

// Before the new year of its calendar year a birthday belongs to the lunar year before.
constexpr std::int16_t LunarAnimalOf(const BirthDate& date) {
    const LunarBoundary& b = kBoundaries[date.Year - kFirstTableYear];
    return DayOfYearKey(date.Month, date.Day) < b.newYear ? b.before : b.from;
}

// The two digits of a number below 100 added up.
constexpr int DigitSum(int n) {
    return n / 10 + n % 10;
}

// The digital root of a positive number, its digits added up until one is left: its remainder
// by 9, a remainder of 0 counting as 9.
constexpr int DigitalRoot(int n) {
    return (n - 1) % 9 + 1;
}

// The sum of a year's four digits, for every year of the table: a reading adds the month's and
// the day's digits to it.
constexpr std::array<std::int8_t, LunarNewYearTable.size()> MakeYearDigitSums() {
    std::array<std::int8_t, LunarNewYearTable.size()> sums{};
    for (std::size_t k = 0; k < sums.size(); ++k) {
        const int year = kFirstTableYear + static_cast<int>(k);
        sums[k] = static_cast<std::int8_t>(DigitSum(year / 100) + DigitSum(year % 100));
    }
    return sums;
}

constexpr auto kYearDigitSums = MakeYearDigitSums();

constexpr std::int16_t DayNumberOf(const BirthDate& date) {
    return static_cast<std::int16_t>(DigitalRoot(date.Day));
}

// What a reading takes from the month and the day alone, for every month and day (0 unused):
// three bytes a day, so that a person costs a look-up here rather than divisions.
struct DaySigns {
    std::int8_t westernSign = 0;
    std::int8_t dayNumber = 0;
    std::int8_t digitSum = 0;  // of MMDD
};

constexpr std::array<std::array<DaySigns, 32>, 13> MakeDaySigns() {
    std::array<std::array<DaySigns, 32>, 13> signs{};
    for (std::int16_t month = 1; month <= 12; ++month) {
        for (std::int16_t day = 1; day <= 31; ++day) {
            const BirthDate date{.Month = month, .Day = day, .Year = kFirstTableYear};
            signs[month][day] = {static_cast<std::int8_t>(WesternSignOf(date)),
                                 static_cast<std::int8_t>(DayNumberOf(date)),
                                 static_cast<std::int8_t>(DigitSum(month) + DigitSum(day))};
        }
    }
    return signs;
}

constexpr auto kDaySigns = MakeDaySigns();

}  // namespace

PersonSigns DerivePersonSigns(const BirthDate& date) {
    const DaySigns& day = kDaySigns[date.Month][date.Day];
    const auto year = static_cast<std::size_t>(date.Year - kFirstTableYear);
    return PersonSigns{
        .Date = date,
        .WesternSign = day.westernSign,
        .LunarAnimal = LunarAnimalOf(date),
        .DayNumber = day.dayNumber,
        // The digital root of the eight digits MMDDYYYY.
        .BirthNumber = static_cast<std::int16_t>(DigitalRoot(day.digitSum + kYearDigitSums[year])),
    };
}
