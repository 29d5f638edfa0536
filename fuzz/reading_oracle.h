#pragma once
// The signs and the pair rules evaluated plainly, from the tables as printed (tests/support):
// an independent judge for the engine, which shares none of its tables or code.

#include <string>
#include <string_view>
#include <vector>

struct OraclePerson {
    long month = 0;
    long day = 0;
    long year = 0;  // the full year
    int westernSign = 0;
    int lunarAnimal = 0;
    int dayNumber = 0;
    int birthNumber = 0;
};

// Every value the rules reach on the way; verdicts are 'c', 'i' or NUL for none.
struct OracleReading {
    OraclePerson person1;
    OraclePerson person2;
    char signVerdict = '\0';
    char animalVerdict = '\0';
    int animalChange = 0;
    int dayAffinityA = 0;  // from person 1 to person 2
    int dayAffinityB = 0;  // from person 2 to person 1
    int runningScore = 0;
    char pairGrade = '\0';
    int tallyChange = 0;
    int yearMatchPenalty = 0;  // 0 or -1
    int score = 0;
    char yearMatch = '\0';
};

// A date the entry rules accept: month 1-12, a day of that month, year 1901-2099.
OraclePerson OracleSigns(long month, long day, long year);
OracleReading OracleRead(const OraclePerson& person1, const OraclePerson& person2);

// The rules one at a time, for the fuzzers to compare with the engine's own lookups.
char OracleSignVerdict(int sign1, int sign2);
char OracleAnimalVerdict(int animal1, int animal2);
int OracleDayAffinity(const OraclePerson& from, const OraclePerson& to);
char OracleGrade(int birthNumber1, int birthNumber2);
int OracleTally(int running, char grade, char signVerdict);

// The conventional names, "Aries" to "Pisces" and "Tiger" to "Ox".
std::string_view OracleSignName(int sign);
std::string_view OracleAnimalName(int animal);

// What is wrong with the printed tables themselves, empty when they are sound. Signs: a day
// of the year in no sign or in two, signs that do not follow one another, a new-year table off
// its cycle or its date range. Pairs: lists that do not split 1-12, a table or grade grid that
// is not symmetric, tally rows missing, twice or leaving the range.
std::vector<std::string> OracleSignTableFaults();
std::vector<std::string> OraclePairTableFaults();
