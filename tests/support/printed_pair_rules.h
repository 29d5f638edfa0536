#pragma once
// The tables of the five pair rules as a reference book prints them, typed from the book and
// not from the engine: what the engine's lookups and the fuzzers' own reading of the rules
// must both give. Verdicts are 'c', 'i', or '\0' for no rule.

#include <array>
#include <cstddef>
#include <string_view>

// Up to twelve numbers; the places after the last are 0.
using PrintedList = std::array<int, 12>;

constexpr bool Lists(const PrintedList& list, int number) {
    for (const int n : list) {
        if (n != 0 && n == number) return true;
    }
    return false;
}

// Person 1's sign or animal, then person 2's that give 'c', those that give 'i' and those
// that have no rule.
struct PrintedPairRow {
    int number;
    PrintedList compatible;
    PrintedList incompatible;
    PrintedList noRule;
};

// clang-format off
inline constexpr PrintedPairRow kPrintedSignPairs[12] = {
    // sign  'c'                  'i'                   no rule
    { 1, {5, 7, 9},           {2, 4, 6, 8, 10},     {1, 3, 11, 12}},
    { 2, {4, 6, 8, 10, 12},   {1, 3, 5, 7, 9, 11},  {2}},
    { 3, {5, 7, 9, 11},       {2, 4, 6, 10, 12},    {1, 3, 8}},
    { 4, {2, 6, 8, 12},       {1, 3, 5, 7, 11},     {4, 9, 10}},
    { 5, {1, 3, 7, 9, 11},    {2, 4, 6, 8, 12},     {5, 10}},
    { 6, {2, 4, 10},          {1, 3, 5, 9, 11},     {6, 7, 8, 12}},
    { 7, {1, 3, 5, 9, 11},    {2, 4, 10},           {6, 7, 8, 12}},
    { 8, {2, 4, 10, 12},      {1, 5, 9},            {3, 6, 7, 8, 11}},
    { 9, {1, 3, 5, 7, 11},    {2, 6, 8},            {4, 9, 10, 12}},
    {10, {2, 6, 8, 12},       {1, 3, 7, 11},        {4, 5, 9, 10}},
    {11, {3, 5, 7, 9},        {2, 4, 6, 10},        {1, 8, 11, 12}},
    {12, {2, 4, 8, 10},       {3, 5},               {1, 6, 7, 9, 11, 12}},
};

inline constexpr PrintedPairRow kPrintedAnimalPairs[12] = {
    // animal 'c'        'i'            no rule
    { 1, {5, 9, 10},  {4, 7},          {1, 2, 3, 6, 8, 11, 12}},
    { 2, {6, 9, 10},  {3, 5, 8, 11},   {1, 2, 4, 7, 12}},
    { 3, {7, 8, 11},  {2, 3, 9, 12},   {1, 4, 5, 6, 10}},
    { 4, {8, 12},     {1, 7, 10},      {2, 3, 4, 5, 6, 9, 11}},
    { 5, {1, 6, 9},   {2, 5, 11, 12},  {3, 4, 7, 8, 10}},
    { 6, {2, 5, 10},  {9, 11, 12},     {1, 3, 4, 6, 7, 8}},
    { 7, {3, 11},     {1, 4, 10},      {2, 5, 6, 7, 8, 9, 12}},
    { 8, {3, 4, 12},  {2, 8, 9, 11},   {1, 5, 6, 7, 10}},
    { 9, {1, 2, 5},   {3, 6, 8, 12},   {4, 7, 9, 10, 11}},
    {10, {1, 2, 6},   {4, 7, 10},      {3, 5, 8, 9, 11, 12}},
    {11, {3, 7, 12},  {2, 5, 6, 8},    {1, 4, 9, 10, 11}},
    {12, {4, 8, 11},  {3, 5, 6, 9},    {1, 2, 7, 10, 12}},
};
// clang-format on

// Person X's day number r, then person Y's months and day numbers that are favourable to X
// and those that are unfavourable.
struct PrintedDayRow {
    int dayNumber;
    PrintedList goodMonths;
    PrintedList goodDays;
    PrintedList badMonths;
    PrintedList badDays;
};

// clang-format off
inline constexpr PrintedDayRow kPrintedDayRules[9] = {
    // r  favourable months          day numbers          unfavourable months  day numbers
    {1, {2, 4, 8},                 {2, 4, 5, 7},        {1, 5, 10},          {6, 8}},
    {2, {3, 5, 7, 8, 10},          {1, 4, 6, 7},        {1, 4, 11},          {8, 9}},
    {3, {3, 4, 5, 11, 12},         {3, 6, 8, 9},        {2, 6, 8, 9},        {4, 5}},
    {4, {2, 6, 8},                 {1, 2, 5, 7},        {1, 5, 10},          {3, 6, 8}},
    {5, {2, 5, 6, 9, 10},          {1, 4, 6, 7, 9},     {1, 3, 12},          {3, 8}},
    {6, {3, 5, 7, 10, 12},         {2, 3, 5, 6, 7, 9},  {1, 2, 8},           {1, 4}},
    {7, {2, 5, 7, 8},              {1, 2, 4, 5, 6},     {1, 4, 11},          {8, 9}},
    {8, {1, 3, 5, 10},             {3, 8},              {2, 6, 8, 9},        {1, 2, 4, 5, 7, 9}},
    {9, {3, 4, 5, 7, 10, 11, 12},  {1, 3, 5, 6, 9},     {1, 7},              {2, 7, 8}},
};

// Row = person 1's birth number, column = person 2's.
inline constexpr std::string_view kPrintedGrades[9] = {
    //  1 2 3 4 5 6 7 8 9
    "b a b d c b c c a",  // 1
    "a a b b d b b b a",  // 2
    "b b d c c b b c a",  // 3
    "d b c b c b a b b",  // 4
    "c d c c d b d a b",  // 5
    "b b b b b a d a a",  // 6
    "c b b a d d a b a",  // 7
    "c b c b a a b c b",  // 8
    "a a a b b a a b a",  // 9
};
// clang-format on

// The letter of row `birth1`, column `birth2`, both 1-9.
constexpr char PrintedGrade(int birth1, int birth2) {
    return kPrintedGrades[birth1 - 1][static_cast<std::size_t>(2 * (birth2 - 1))];
}

// The running score and the grade, then the change to the score with sign verdict 'c', with
// 'i' and with none.
struct PrintedTallyRow {
    int running;
    char grade;
    int withCompatible;
    int withIncompatible;
    int withNoVerdict;
};

// clang-format off
inline constexpr PrintedTallyRow kPrintedTally[28] = {
    {+3, 'a',  0, -1,  0}, {+3, 'b',  0, -1,  0}, {+3, 'c', -1, -1, -1}, {+3, 'd', -1, -2, -1},
    {+2, 'a',  0,  0,  0}, {+2, 'b',  0,  0,  0}, {+2, 'c',  0, -1,  0}, {+2, 'd', -2, -2, -2},
    {+1, 'a', +1, -1, +1}, {+1, 'b', +1, -1, +1}, {+1, 'c',  0, -1,  0}, {+1, 'd', -1, -3, -2},
    { 0, 'a', +2, +1, +2}, { 0, 'b', +1,  0, +1}, { 0, 'c', +1,  0,  0}, { 0, 'd', +2,  0, +2},
    {-1, 'a', +2, +1, +2}, {-1, 'b', +2, +1, +2}, {-1, 'c', +1,  0,  0}, {-1, 'd', +1,  0,  0},
    {-2, 'a', +2, +2, +2}, {-2, 'b', +2, +2, +2}, {-2, 'c', +2, +1, +1}, {-2, 'd',  0,  0,  0},
    {-3, 'a', +2, +2, +2}, {-3, 'b', +1, +1, +1}, {-3, 'c', +2, +1, +1}, {-3, 'd', +1,  0,  0},
};
// clang-format on

// The column of a tally row for a sign verdict.
constexpr int PrintedTallyChange(const PrintedTallyRow& row, char signVerdict) {
    if (signVerdict == 'c') return row.withCompatible;
    if (signVerdict == 'i') return row.withIncompatible;
    return row.withNoVerdict;
}
