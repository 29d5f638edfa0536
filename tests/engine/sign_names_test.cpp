// The conventional names shown in explanations of a reading.

#include <gtest/gtest.h>

#include "reading/sign_names.h"

namespace {

TEST(SignNames, WesternSignsFromAries) {
    constexpr std::string_view kNames[] = {"Aries",       "Taurus",    "Gemini",   "Cancer",
                                           "Leo",         "Virgo",     "Libra",    "Scorpio",
                                           "Sagittarius", "Capricorn", "Aquarius", "Pisces"};
    for (int sign = 1; sign <= 12; ++sign)
        EXPECT_EQ(WesternSignName(sign), kNames[sign - 1]) << sign;
}

TEST(SignNames, LunarAnimalsFromTheTiger) {
    constexpr std::string_view kNames[] = {"Tiger",  "Rabbit",  "Dragon", "Snake", "Horse", "Goat",
                                           "Monkey", "Rooster", "Dog",    "Pig",   "Rat",   "Ox"};
    for (int animal = 1; animal <= 12; ++animal)
        EXPECT_EQ(LunarAnimalName(animal), kNames[animal - 1]) << animal;
}

TEST(SignNames, OutsideTheCycleIsEmpty) {
    for (int n : {-1, 0, 13, 1000}) {
        EXPECT_TRUE(WesternSignName(n).empty()) << n;
        EXPECT_TRUE(LunarAnimalName(n).empty()) << n;
    }
}

}  // namespace
