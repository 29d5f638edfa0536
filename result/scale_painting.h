#pragma once
// The pieces of the result picture, in device pixels of the client area.

#include "platform/windows_types.h"

inline constexpr int kVerdictLineSize = 80;

struct VerdictText {
    char first[kVerdictLineSize];
    char second[kVerdictLineSize];
};

// The bar's blue and yellow halves, the four labels beneath it and the arrow's shaft.
void PaintScale(HDC dc, HBRUSH blue, HBRUSH yellow);
// The heart marker, filled red without outline; leaves the null pen selected.
void PaintHeart(HDC dc, HBRUSH red, int score);
// Fills the first line and, for a two-line verdict, the second, which must start empty.
void FillVerdict(VerdictText& text, int score, char yearMatch);
// Each line centred on centreX: one line at 147, two at 140 and 160.
void PaintVerdict(HDC dc, int centreX, const VerdictText& text);
