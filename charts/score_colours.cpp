#include "charts/score_colours.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "charts/scale_colours.h"
#include "platform/qt_colour.h"

namespace {

int Mid(int a, int b) {
    return (a + b + 1) / 2;
}

QColor Mix(const QColor& a, const QColor& b) {
    return {Mid(a.red(), b.red()), Mid(a.green(), b.green()), Mid(a.blue(), b.blue())};
}

double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// How light a colour looks, 0 for black to 1 for white, as the sRGB standard weighs it.
double Luminance(const QColor& colour) {
    return 0.2126 * Linear(colour.red()) + 0.7152 * Linear(colour.green()) +
           0.0722 * Linear(colour.blue());
}

}  // namespace

QColor ScoreColour(int score) {
    const QColor minus = QtColour(kMinusHalfColour);
    const QColor plus = QtColour(kPlusHalfColour);
    if (score < 0) return minus;
    if (score > 0) return plus;
    return Mix(minus, plus);
}

QColor ScoreShade(int score) {
    if (score == 0) return {0xc8, 0xc8, 0xc8};
    const QColor full = ScoreColour(score);
    const int strength = std::min(std::abs(score), 3);  // thirds of the full colour
    const auto toward = [&](int channel) { return 255 - (255 - channel) * strength / 3; };
    return {toward(full.red()), toward(full.green()), toward(full.blue())};
}

QColor NoPairColour() {
    return {0xdc, 0xdc, 0xdc};
}

// The contrast of two colours is the ratio of their luminances, each plus 0.05 for the glare of
// a screen; black's luminance is 0 and white's 1.
QColor InkOn(const QColor& background) {
    const double luminance = Luminance(background);
    const double onBlack = (luminance + 0.05) / 0.05;
    const double onWhite = 1.05 / (luminance + 0.05);
    return onBlack >= onWhite ? QColor(Qt::black) : QColor(Qt::white);
}
