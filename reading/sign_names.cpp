/*
 * Turns sign and animal numbers into names through two arrays kept in number order, so that entry
 * 0 belongs to number 1.
 */
#include "reading/sign_names.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 12> kWesternSigns = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
};

constexpr std::array<std::string_view, 12> kLunarAnimals = {
    "Tiger",  "Rabbit",  "Dragon", "Snake", "Horse", "Goat",
    "Monkey", "Rooster", "Dog",    "Pig",   "Rat",   "Ox",
};

// A number outside 1..12, such as the 0 of a default PersonSigns, gives an empty view.
std::string_view NameOf(const std::array<std::string_view, 12>& names, int number) {
    return number >= 1 && number <= 12 ? names[number - 1] : std::string_view{};
}

}  // namespace

std::string_view WesternSignName(int sign) {
    return NameOf(kWesternSigns, sign);
}

std::string_view LunarAnimalName(int animal) {
    return NameOf(kLunarAnimals, animal);
}
