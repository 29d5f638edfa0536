#pragma once
// The western signs, the lunar animals, the lunar new years and the day numbers as a
// reference book prints them, typed from the book and not from the engine: what the engine's
// derivations and names and the fuzzers' own reading of the dates must both give.

#include <array>
#include <string_view>

struct PrintedMonthDay {
    int month;
    int day;
};

// A sign's number, its name, and the first and the last day it holds each year.
struct PrintedSign {
    int number;
    std::string_view name;
    PrintedMonthDay first;
    PrintedMonthDay last;
};

// clang-format off
inline constexpr PrintedSign kPrintedWesternSigns[12] = {
    { 1, "Aries",       { 3, 21}, { 4, 19}},
    { 2, "Taurus",      { 4, 20}, { 5, 20}},
    { 3, "Gemini",      { 5, 21}, { 6, 20}},
    { 4, "Cancer",      { 6, 21}, { 7, 22}},
    { 5, "Leo",         { 7, 23}, { 8, 22}},
    { 6, "Virgo",       { 8, 23}, { 9, 22}},
    { 7, "Libra",       { 9, 23}, {10, 22}},
    { 8, "Scorpio",     {10, 23}, {11, 21}},
    { 9, "Sagittarius", {11, 22}, {12, 21}},
    {10, "Capricorn",   {12, 22}, { 1, 19}},
    {11, "Aquarius",    { 1, 20}, { 2, 19}},
    {12, "Pisces",      { 2, 20}, { 3, 20}},
};
// clang-format on

// Whether a sign holds the day; Capricorn's days run on over the turn of the year.
constexpr bool Holds(const PrintedSign& sign, int month, int day) {
    const int date = month * 100 + day;
    const int first = sign.first.month * 100 + sign.first.day;
    const int last = sign.last.month * 100 + sign.last.day;
    return first <= last ? first <= date && date <= last : date >= first || date <= last;
}

struct PrintedAnimal {
    int number;
    std::string_view name;
};

inline constexpr PrintedAnimal kPrintedLunarAnimals[12] = {
    {1, "Tiger"},  {2, "Rabbit"},  {3, "Dragon"}, {4, "Snake"}, {5, "Horse"}, {6, "Goat"},
    {7, "Monkey"}, {8, "Rooster"}, {9, "Dog"},    {10, "Pig"},  {11, "Rat"},  {12, "Ox"},
};

// The number of the animal of that name; 0 for a name that is none of them.
constexpr int PrintedAnimalNumber(std::string_view name) {
    for (const PrintedAnimal& animal : kPrintedLunarAnimals) {
        if (animal.name == name) return animal.number;
    }
    return 0;
}

// A day number and the days of the month that have it; a zero pads a shorter list.
struct PrintedDayNumber {
    int number;
    std::array<int, 4> days;
};

inline constexpr PrintedDayNumber kPrintedDayNumbers[9] = {
    {1, {1, 10, 19, 28}}, {2, {2, 11, 20, 29}}, {3, {3, 12, 21, 30}},
    {4, {4, 13, 22, 31}}, {5, {5, 14, 23, 0}},  {6, {6, 15, 24, 0}},
    {7, {7, 16, 25, 0}},  {8, {8, 17, 26, 0}},  {9, {9, 18, 27, 0}},
};

// The day number the list gives a day of the month; 0 for a day it does not list.
constexpr int PrintedDayNumberOf(int day) {
    for (const PrintedDayNumber& number : kPrintedDayNumbers) {
        for (int listed : number.days) {
            if (listed != 0 && listed == day) return number.number;
        }
    }
    return 0;
}

namespace printed_months {
inline constexpr int Jan = 1;
inline constexpr int Feb = 2;
}  // namespace printed_months

// The day a lunar year begins, and its animal, for each year from 1900 to 2099.
struct PrintedNewYear {
    int year;
    int month;
    int day;
    std::string_view animal;
};

// clang-format off
inline constexpr std::array<PrintedNewYear, 200> kPrintedNewYears = [] {
    using namespace printed_months;
    return std::array<PrintedNewYear, 200>{{
        {1900, Jan, 31, "Rat"},
        {1901, Feb, 19, "Ox"},
        {1902, Feb,  8, "Tiger"},
        {1903, Jan, 29, "Rabbit"},
        {1904, Feb, 16, "Dragon"},
        {1905, Feb,  4, "Snake"},
        {1906, Jan, 25, "Horse"},
        {1907, Feb, 13, "Goat"},
        {1908, Feb,  2, "Monkey"},
        {1909, Jan, 22, "Rooster"},
        {1910, Feb, 10, "Dog"},
        {1911, Jan, 30, "Pig"},
        {1912, Feb, 18, "Rat"},
        {1913, Feb,  6, "Ox"},
        {1914, Jan, 26, "Tiger"},
        {1915, Feb, 14, "Rabbit"},
        {1916, Feb,  3, "Dragon"},
        {1917, Jan, 23, "Snake"},
        {1918, Feb, 11, "Horse"},
        {1919, Feb,  1, "Goat"},
        {1920, Feb, 20, "Monkey"},
        {1921, Feb,  8, "Rooster"},
        {1922, Jan, 28, "Dog"},
        {1923, Feb, 16, "Pig"},
        {1924, Feb,  5, "Rat"},
        {1925, Jan, 25, "Ox"},
        {1926, Feb, 13, "Tiger"},
        {1927, Feb,  2, "Rabbit"},
        {1928, Jan, 23, "Dragon"},
        {1929, Feb, 10, "Snake"},
        {1930, Jan, 30, "Horse"},
        {1931, Feb, 17, "Goat"},
        {1932, Feb,  6, "Monkey"},
        {1933, Jan, 26, "Rooster"},
        {1934, Feb, 14, "Dog"},
        {1935, Feb,  4, "Pig"},
        {1936, Jan, 24, "Rat"},
        {1937, Feb, 11, "Ox"},
        {1938, Jan, 31, "Tiger"},
        {1939, Feb, 19, "Rabbit"},
        {1940, Feb,  8, "Dragon"},
        {1941, Jan, 27, "Snake"},
        {1942, Feb, 15, "Horse"},
        {1943, Feb,  5, "Goat"},
        {1944, Jan, 25, "Monkey"},
        {1945, Feb, 13, "Rooster"},
        {1946, Feb,  2, "Dog"},
        {1947, Jan, 22, "Pig"},
        {1948, Feb, 10, "Rat"},
        {1949, Jan, 29, "Ox"},
        {1950, Feb, 17, "Tiger"},
        {1951, Feb,  6, "Rabbit"},
        {1952, Jan, 27, "Dragon"},
        {1953, Feb, 14, "Snake"},
        {1954, Feb,  3, "Horse"},
        {1955, Jan, 24, "Goat"},
        {1956, Feb, 12, "Monkey"},
        {1957, Jan, 31, "Rooster"},
        {1958, Feb, 18, "Dog"},
        {1959, Feb,  8, "Pig"},
        {1960, Jan, 28, "Rat"},
        {1961, Feb, 15, "Ox"},
        {1962, Feb,  5, "Tiger"},
        {1963, Jan, 25, "Rabbit"},
        {1964, Feb, 13, "Dragon"},
        {1965, Feb,  2, "Snake"},
        {1966, Jan, 21, "Horse"},
        {1967, Feb,  9, "Goat"},
        {1968, Jan, 30, "Monkey"},
        {1969, Feb, 17, "Rooster"},
        {1970, Feb,  6, "Dog"},
        {1971, Jan, 27, "Pig"},
        {1972, Feb, 15, "Rat"},
        {1973, Feb,  3, "Ox"},
        {1974, Jan, 23, "Tiger"},
        {1975, Feb, 11, "Rabbit"},
        {1976, Jan, 31, "Dragon"},
        {1977, Feb, 18, "Snake"},
        {1978, Feb,  7, "Horse"},
        {1979, Jan, 28, "Goat"},
        {1980, Feb, 16, "Monkey"},
        {1981, Feb,  5, "Rooster"},
        {1982, Jan, 25, "Dog"},
        {1983, Feb, 13, "Pig"},
        {1984, Feb,  2, "Rat"},
        {1985, Feb, 20, "Ox"},
        {1986, Feb,  9, "Tiger"},
        {1987, Jan, 29, "Rabbit"},
        {1988, Feb, 17, "Dragon"},
        {1989, Feb,  6, "Snake"},
        {1990, Jan, 27, "Horse"},
        {1991, Feb, 15, "Goat"},
        {1992, Feb,  4, "Monkey"},
        {1993, Jan, 23, "Rooster"},
        {1994, Feb, 10, "Dog"},
        {1995, Jan, 31, "Pig"},
        {1996, Feb, 19, "Rat"},
        {1997, Feb,  7, "Ox"},
        {1998, Jan, 28, "Tiger"},
        {1999, Feb, 16, "Rabbit"},
        {2000, Feb,  5, "Dragon"},
        {2001, Jan, 24, "Snake"},
        {2002, Feb, 12, "Horse"},
        {2003, Feb,  1, "Goat"},
        {2004, Jan, 22, "Monkey"},
        {2005, Feb,  9, "Rooster"},
        {2006, Jan, 29, "Dog"},
        {2007, Feb, 18, "Pig"},
        {2008, Feb,  7, "Rat"},
        {2009, Jan, 26, "Ox"},
        {2010, Feb, 14, "Tiger"},
        {2011, Feb,  3, "Rabbit"},
        {2012, Jan, 23, "Dragon"},
        {2013, Feb, 10, "Snake"},
        {2014, Jan, 31, "Horse"},
        {2015, Feb, 19, "Goat"},
        {2016, Feb,  8, "Monkey"},
        {2017, Jan, 28, "Rooster"},
        {2018, Feb, 16, "Dog"},
        {2019, Feb,  5, "Pig"},
        {2020, Jan, 25, "Rat"},
        {2021, Feb, 12, "Ox"},
        {2022, Feb,  1, "Tiger"},
        {2023, Jan, 22, "Rabbit"},
        {2024, Feb, 10, "Dragon"},
        {2025, Jan, 29, "Snake"},
        {2026, Feb, 17, "Horse"},
        {2027, Feb,  6, "Goat"},
        {2028, Jan, 26, "Monkey"},
        {2029, Feb, 13, "Rooster"},
        {2030, Feb,  3, "Dog"},
        {2031, Jan, 23, "Pig"},
        {2032, Feb, 11, "Rat"},
        {2033, Jan, 31, "Ox"},
        {2034, Feb, 19, "Tiger"},
        {2035, Feb,  8, "Rabbit"},
        {2036, Jan, 28, "Dragon"},
        {2037, Feb, 15, "Snake"},
        {2038, Feb,  4, "Horse"},
        {2039, Jan, 24, "Goat"},
        {2040, Feb, 12, "Monkey"},
        {2041, Feb,  1, "Rooster"},
        {2042, Jan, 22, "Dog"},
        {2043, Feb, 10, "Pig"},
        {2044, Jan, 30, "Rat"},
        {2045, Feb, 17, "Ox"},
        {2046, Feb,  6, "Tiger"},
        {2047, Jan, 26, "Rabbit"},
        {2048, Feb, 14, "Dragon"},
        {2049, Feb,  2, "Snake"},
        {2050, Jan, 23, "Horse"},
        {2051, Feb, 11, "Goat"},
        {2052, Feb,  1, "Monkey"},
        {2053, Feb, 19, "Rooster"},
        {2054, Feb,  8, "Dog"},
        {2055, Jan, 28, "Pig"},
        {2056, Feb, 15, "Rat"},
        {2057, Feb,  4, "Ox"},
        {2058, Jan, 24, "Tiger"},
        {2059, Feb, 12, "Rabbit"},
        {2060, Feb,  2, "Dragon"},
        {2061, Jan, 21, "Snake"},
        {2062, Feb,  9, "Horse"},
        {2063, Jan, 29, "Goat"},
        {2064, Feb, 17, "Monkey"},
        {2065, Feb,  5, "Rooster"},
        {2066, Jan, 26, "Dog"},
        {2067, Feb, 14, "Pig"},
        {2068, Feb,  3, "Rat"},
        {2069, Jan, 23, "Ox"},
        {2070, Feb, 11, "Tiger"},
        {2071, Jan, 31, "Rabbit"},
        {2072, Feb, 19, "Dragon"},
        {2073, Feb,  7, "Snake"},
        {2074, Jan, 27, "Horse"},
        {2075, Feb, 15, "Goat"},
        {2076, Feb,  5, "Monkey"},
        {2077, Jan, 24, "Rooster"},
        {2078, Feb, 12, "Dog"},
        {2079, Feb,  2, "Pig"},
        {2080, Jan, 22, "Rat"},
        {2081, Feb,  9, "Ox"},
        {2082, Jan, 29, "Tiger"},
        {2083, Feb, 17, "Rabbit"},
        {2084, Feb,  6, "Dragon"},
        {2085, Jan, 26, "Snake"},
        {2086, Feb, 14, "Horse"},
        {2087, Feb,  3, "Goat"},
        {2088, Jan, 24, "Monkey"},
        {2089, Feb, 10, "Rooster"},
        {2090, Jan, 30, "Dog"},
        {2091, Feb, 18, "Pig"},
        {2092, Feb,  7, "Rat"},
        {2093, Jan, 27, "Ox"},
        {2094, Feb, 15, "Tiger"},
        {2095, Feb,  5, "Rabbit"},
        {2096, Jan, 25, "Dragon"},
        {2097, Feb, 12, "Snake"},
        {2098, Feb,  1, "Horse"},
        {2099, Jan, 21, "Goat"},
    }};
}();
// clang-format on
