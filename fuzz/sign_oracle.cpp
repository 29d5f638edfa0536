// Each person's four numbers, from the threshold table, the new-year table as printed, and
// digit sums.

#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "reading_oracle.h"

namespace {

// Month, threshold day T, the sign of the days below T, the sign from T on.
struct Threshold {
    int month;
    int t;
    int below;
    int atOrAbove;
};

constexpr Threshold kThresholds[] = {
    {1, 20, 10, 11}, {2, 20, 11, 12}, {3, 21, 12, 1}, {4, 20, 1, 2},
    {5, 21, 2, 3},   {6, 21, 3, 4},   {7, 23, 4, 5},  {8, 23, 5, 6},
    {9, 23, 6, 7},   {10, 23, 7, 8},  {11, 22, 8, 9}, {12, 22, 9, 10},
};

// A decade of the new-year table, each cell as printed: the animal of the lunar year that
// begins in that year, then the date it begins.
struct Decade {
    int first;
    std::array<const char*, 10> cells;
};

// clang-format off
constexpr Decade kNewYears[] = {
    {1900, {"11: Jan 31", "12: Feb 19", "1: Feb 8", "2: Jan 29", "3: Feb 16", "4: Feb 4", "5: Jan 25", "6: Feb 13", "7: Feb 2", "8: Jan 22"}},
    {1910, {"9: Feb 10", "10: Jan 30", "11: Feb 18", "12: Feb 6", "1: Jan 26", "2: Feb 14", "3: Feb 3", "4: Jan 23", "5: Feb 11", "6: Feb 1"}},
    {1920, {"7: Feb 20", "8: Feb 8", "9: Jan 28", "10: Feb 16", "11: Feb 5", "12: Jan 25", "1: Feb 13", "2: Feb 2", "3: Jan 23", "4: Feb 10"}},
    {1930, {"5: Jan 30", "6: Feb 17", "7: Feb 6", "8: Jan 26", "9: Feb 14", "10: Feb 4", "11: Jan 24", "12: Feb 11", "1: Jan 31", "2: Feb 19"}},
    {1940, {"3: Feb 8", "4: Jan 27", "5: Feb 15", "6: Feb 5", "7: Jan 25", "8: Feb 13", "9: Feb 2", "10: Jan 22", "11: Feb 10", "12: Jan 29"}},
    {1950, {"1: Feb 17", "2: Feb 6", "3: Jan 27", "4: Feb 14", "5: Feb 3", "6: Jan 24", "7: Feb 12", "8: Jan 31", "9: Feb 18", "10: Feb 8"}},
    {1960, {"11: Jan 28", "12: Feb 15", "1: Feb 5", "2: Jan 25", "3: Feb 13", "4: Feb 2", "5: Jan 21", "6: Feb 9", "7: Jan 30", "8: Feb 17"}},
    {1970, {"9: Feb 6", "10: Jan 27", "11: Feb 15", "12: Feb 3", "1: Jan 23", "2: Feb 11", "3: Jan 31", "4: Feb 18", "5: Feb 7", "6: Jan 28"}},
    {1980, {"7: Feb 16", "8: Feb 5", "9: Jan 25", "10: Feb 13", "11: Feb 2", "12: Feb 20", "1: Feb 9", "2: Jan 29", "3: Feb 17", "4: Feb 6"}},
    {1990, {"5: Jan 27", "6: Feb 15", "7: Feb 4", "8: Jan 23", "9: Feb 10", "10: Jan 31", "11: Feb 19", "12: Feb 7", "1: Jan 28", "2: Feb 16"}},
};
// clang-format on

constexpr std::array<std::string_view, 12> kSignNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
};

constexpr std::array<std::string_view, 12> kAnimalNames = {
    "Tiger",  "Rabbit",  "Dragon", "Snake", "Horse", "Goat",
    "Monkey", "Rooster", "Dog",    "Pig",   "Rat",   "Ox",
};

struct NewYear {
    int year = 0;
    int animal = 0;
    int month = 0;  // 0 when the cell names no month this table uses
    int day = 0;
};

NewYear ReadCell(int year, const char* cell) {
    NewYear record{year};
    char month[4] = {};
    if (std::sscanf(cell, "%d: %3s %d", &record.animal, month, &record.day) != 3) return record;
    const std::string_view name(month);
    record.month = name == "Jan" ? 1 : name == "Feb" ? 2 : 0;
    return record;
}

const std::vector<NewYear>& NewYearRecords() {
    static const std::vector<NewYear> records = [] {
        std::vector<NewYear> all;
        for (const Decade& decade : kNewYears) {
            for (int i = 0; i < 10; ++i)
                all.push_back(ReadCell(decade.first + i, decade.cells[i]));
        }
        return all;
    }();
    return records;
}

const NewYear& NewYearOf(long year) {
    for (const NewYear& record : NewYearRecords()) {
        if (record.year == year) return record;
    }
    FuzzFailure("a year the new-year table covers", __FILE__, __LINE__);
}

int WesternSign(long month, long day) {
    for (const Threshold& row : kThresholds) {
        if (row.month == month) return day < row.t ? row.below : row.atOrAbove;
    }
    FuzzFailure("a month of the threshold table", __FILE__, __LINE__);
}

// Before its own year's new year a person belongs to the lunar year that began the year
// before, whose animal that year's record holds.
int LunarAnimal(long month, long day, long year) {
    const NewYear& newYear = NewYearOf(year);
    const bool before = month < newYear.month || (month == newYear.month && day < newYear.day);
    return before ? NewYearOf(year - 1).animal : newYear.animal;
}

int DigitalRoot(long n) {
    while (n > 9) {
        long sum = 0;
        for (; n > 0; n /= 10)
            sum += n % 10;
        n = sum;
    }
    return static_cast<int>(n);
}

// The digital root of the eight digits MMDD19YY, added up as written.
int BirthNumber(long month, long day, long year) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%02ld%02ld%04ld", month, day, year);
    long sum = 0;
    for (const char* c = digits; *c != '\0'; ++c)
        sum += *c - '0';
    return DigitalRoot(sum);
}

std::string_view NameOf(const std::array<std::string_view, 12>& names, int number) {
    FUZZ_CHECK(number >= 1 && number <= 12);
    return names[static_cast<std::size_t>(number - 1)];
}

}  // namespace

OraclePerson OracleSigns(long month, long day, long year) {
    OraclePerson person{month, day, year};
    person.westernSign = WesternSign(month, day);
    person.lunarAnimal = LunarAnimal(month, day, year);
    person.dayNumber = DigitalRoot(day);
    person.birthNumber = BirthNumber(month, day, year);
    return person;
}

std::string_view OracleSignName(int sign) {
    return NameOf(kSignNames, sign);
}

std::string_view OracleAnimalName(int animal) {
    return NameOf(kAnimalNames, animal);
}

std::vector<std::string> OracleSignTableFaults() {
    std::vector<std::string> faults;
    for (int i = 0; i < 12; ++i) {
        const Threshold& row = kThresholds[i];
        const Threshold& next = kThresholds[(i + 1) % 12];
        if (row.month != i + 1) faults.push_back("threshold rows out of order");
        if (row.atOrAbove != row.below % 12 + 1) faults.push_back("threshold signs not in turn");
        if (row.atOrAbove != next.below) faults.push_back("a sign that does not reach on");
    }
    const std::vector<NewYear>& records = NewYearRecords();
    if (records.size() != 100) faults.push_back("the new-year table lacks years");
    for (std::size_t k = 0; k < records.size(); ++k) {
        const NewYear& r = records[k];
        const std::string year = std::to_string(r.year);
        if (r.year != 1900 + static_cast<int>(k)) faults.push_back(year + " out of order");
        if (r.animal != ((r.year - 1902) % 12 + 12) % 12 + 1) faults.push_back(year + " off cycle");
        const bool inRange =
            (r.month == 1 && r.day >= 21 && r.day <= 31) || (r.month == 2 && r.day <= 20);
        if (!inRange || r.day < 1) faults.push_back(year + " begins out of range");
    }
    return faults;
}
