/*
 * Puts scores into words, adding the plus sign that std::to_string leaves out for positive
 * numbers.
 */
#include "reading/score_scale.h"

std::string Signed(int value) {
    std::string text = value > 0 ? "+" : "";
    text += std::to_string(value);
    return text;
}

std::string ScoreLine(int score) {
    return "Score: " + Signed(score) + " on the scale from " + Signed(kMinScore) + " to " +
           Signed(kMaxScore);
}
