#include "result/scale_painting.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "platform/gdi.h"
#include "reading/score_scale.h"
#include "reading/verdict.h"

namespace {

struct Label {
    const char* text;
    int x, y;
};

// The double-headed arrow's heads first, then the signs at the bar's ends.
constexpr std::array<Label, 4> kLabels = {{
    {"<", 60, 107},
    {">", 355, 107},
    {"-", 40, 107},
    {"+", 375, 107},
}};

// Heart centre x by score -3..+3; the outer two stay inside the bar's ends.
constexpr std::array<int, kScoreCount> kHeartX = {32, 90, 150, 210, 270, 330, 388};

constexpr int kOneLineY = 147;
constexpr int kFirstLineY = 140;
constexpr int kSecondLineY = 160;

int HeartX(int score) {
    return kHeartX[std::clamp(score, kMinScore, kMaxScore) - kMinScore];
}

void CopyLine(char (&line)[kVerdictLineSize], std::string_view text) {
    const std::size_t length = std::min(text.size(), std::size_t{kVerdictLineSize - 1});
    std::memcpy(line, text.data(), length);
    line[length] = '\0';
}

void PaintLine(HDC dc, int centreX, int y, const char* line) {
    const int length = static_cast<int>(std::strlen(line));
    const int width = LOWORD(GetTextExtent(dc, line, length));
    TextOut(dc, centreX - width / 2, y, line, length);
}

}  // namespace

void PaintScale(HDC dc, HBRUSH blue, HBRUSH yellow, const PictureInk& ink) {
    if (ink.pen) SelectObject(dc, ink.pen);
    SelectObject(dc, blue);
    Rectangle(dc, 30, 70, 210, 100);
    SetBkColor(dc, ink.background);
    SetTextColor(dc, ink.text);
    SelectObject(dc, yellow);
    Rectangle(dc, 210, 70, 390, 100);
    for (const Label& label : kLabels) {
        TextOut(dc, label.x, label.y, label.text, 1);
    }
    MoveTo(dc, 60, 115);
    LineTo(dc, 360, 115);
}

void PaintHeart(HDC dc, HBRUSH red, int score) {
    const int x = HeartX(score);
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, red);
    Ellipse(dc, x - 19, 30, x + 1, 50);
    Ellipse(dc, x - 1, 30, x + 19, 50);
    const POINT point[] = {{x, 66}, {x - 18, 45}, {x, 36}, {x + 17, 45}};
    Polygon(dc, point, 4);
}

void FillVerdict(VerdictText& text, int score, char yearMatch) {
    const VerdictLines lines = VerdictFor(score, yearMatch);
    CopyLine(text.first, lines.first);
    if (!lines.second.empty()) CopyLine(text.second, lines.second);
}

void PaintVerdict(HDC dc, int centreX, const VerdictText& text) {
    if (text.second[0] == '\0') {
        PaintLine(dc, centreX, kOneLineY, text.first);
        return;
    }
    PaintLine(dc, centreX, kFirstLineY, text.first);
    PaintLine(dc, centreX, kSecondLineY, text.second);
}
