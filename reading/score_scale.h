#pragma once
// The scale a reading's score lies on, and the score told on it in words.

#include <string>

inline constexpr int kMinScore = -3;
inline constexpr int kMaxScore = 3;
inline constexpr int kScoreCount = kMaxScore - kMinScore + 1;

// "+1", "0", "-2".
std::string Signed(int value);

// "Score: +1 on the scale from -3 to +3", wherever a reading's score is told.
std::string ScoreLine(int score);
