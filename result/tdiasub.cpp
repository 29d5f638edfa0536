#include "result/tdiasub.h"

#include <cstdio>
#include <string>

#include "platform/gdi.h"
#include "platform/user.h"
#include "reading/pair_rules.h"
#include "resources/resource_ids.h"
#include "result/help_text.h"
#include "result/scale_painting.h"

namespace {

// The main window carries the reading; any other parent shows the neutral one.
PairReading ReadingOf(const TWindowsObject* window) {
    const auto* reading = dynamic_cast<const PairReading*>(window);
    return reading ? *reading : PairReading{};
}

// The picture is drawn, not made of controls, so its meaning is told in words.
void DescribePicture(HWND window, const VerdictText& verdict, int score) {
    std::string name = verdict.first;
    if (verdict.second[0] != '\0') name += std::string(" ") + verdict.second;
    char description[64];
    std::snprintf(description, sizeof description, "Score %d on a scale from -3 to +3", score);
    SetWindowAccessibleText(window, name.c_str(), description);
}

}  // namespace

Tdiasub::Tdiasub(TWindowsObject* parent, const char* templateName) : TDialog(parent, templateName) {
    BindCommand(kHelpButtonId, &Tdiasub::HandleButton1Msg);
    BindPaint(&Tdiasub::WMPaint);
}

Tdiasub::~Tdiasub() = default;

void Tdiasub::HandleButton1Msg(TMessage&) {
    MessageBox(HWindow, kResultHelpText, "Help", MB_OK);
}

void Tdiasub::WMPaint(TMessage&) {
    const PairReading reading = ReadingOf(Parent());
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(HWindow, &ps);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    HBRUSH yellow = CreateSolidBrush(RGB(255, 255, 0));
    VerdictText verdict;
    verdict.second[0] = '\0';
    RECT client;
    GetClientRect(HWindow, &client);
    HGDIOBJ previousBrush = SelectObject(dc, GetStockObject(WHITE_BRUSH));
    Rectangle(dc, 0, 0, client.right, client.bottom);
    const int centreX = client.right / 2;
    PaintScale(dc, blue, yellow);
    PaintHeart(dc, red, reading.Score);
    FillVerdict(verdict, reading.Score, reading.YearMatch);
    PaintVerdict(dc, centreX, verdict);
    SelectObject(dc, previousBrush);
    DeleteObject(red);
    DeleteObject(blue);
    DeleteObject(yellow);
    EndPaint(HWindow, &ps);
    DescribePicture(HWindow, verdict, reading.Score);
}
