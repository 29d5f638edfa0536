// The conventional names shown in explanations of a reading, against the tables as printed.

#include <gtest/gtest.h>

#include "reading/sign_names.h"
#include "tests/support/printed_signs.h"

namespace {

TEST(SignNames, WesternSignsAsPrinted) {
    for (const PrintedSign& sign : kPrintedWesternSigns)
        EXPECT_EQ(WesternSignName(sign.number), sign.name) << sign.number;
}

TEST(SignNames, LunarAnimalsAsPrinted) {
    for (const PrintedAnimal& animal : kPrintedLunarAnimals)
        EXPECT_EQ(LunarAnimalName(animal.number), animal.name) << animal.number;
}

TEST(SignNames, OutsideTheCycleIsEmpty) {
    for (int n : {-1, 0, 13, 1000}) {
        EXPECT_TRUE(WesternSignName(n).empty()) << n;
        EXPECT_TRUE(LunarAnimalName(n).empty()) << n;
    }
}

}  // namespace
