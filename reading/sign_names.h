#pragma once
// The conventional names of the sign and animal numbers, for explanations only.

#include <string_view>

std::string_view WesternSignName(int sign);    // 1..12, empty otherwise
std::string_view LunarAnimalName(int animal);  // 1..12, empty otherwise
