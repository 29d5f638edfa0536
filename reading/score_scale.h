#pragma once
// The scale a reading's score is told on, in words.

#include <string>

// "+1", "0", "-2".
std::string Signed(int value);

// "Score: +1 on the scale from -3 to +3", wherever a reading's score is told.
std::string ScoreLine(int score);
