#pragma once
// The pieces of the result picture, in device pixels of the client area.

#include "platform/windows_types.h"

inline constexpr int kVerdictLineSize = 80;

struct VerdictText {
    char first[kVerdictLineSize];
    char second[kVerdictLineSize];
};

// What the texts and lines are drawn in: black on white unless told otherwise, and with the
// pen already selected when `pen` is null.
struct PictureInk {
    COLORREF background = RGB(255, 255, 255);
    COLORREF text = RGB(0, 0, 0);
    HPEN pen = nullptr;
};

// The bar's blue and yellow halves, the four labels beneath it and the arrow's shaft; leaves
// the ink's text colours set for the verdict.
void PaintScale(HDC dc, HBRUSH blue, HBRUSH yellow, const PictureInk& ink = {});
// The heart marker, filled red without outline; leaves the null pen selected.
void PaintHeart(HDC dc, HBRUSH red, int score);
// Fills the first line and, for a two-line verdict, the second, which must start empty.
void FillVerdict(VerdictText& text, int score, char yearMatch);
// Each line centred on centreX: one line at 147, two at 140 and 160.
void PaintVerdict(HDC dc, int centreX, const VerdictText& text);
