#include "charts/calendar_picture.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <span>

#include "charts/scale_colours.h"
#include "charts/score_colours.h"
#include "platform/paint_image.h"
#include "platform/qt_colour.h"
#include "platform/system_font.h"
#include "reading/calendar.h"
#include "reading/partner_rank.h"
#include "reading/score_scale.h"

namespace {

constexpr int kMargin = 10;
// A row of the calendar's width: every month with its leap day.
constexpr int kLeapYearDays = 366;
// Years are labelled every so often, and the first.
constexpr int kYearLabelEvery = 10;
// What a date outside the window keeps of its colour, of 255; the rest is white.
constexpr int kPaleStrength = 100;
constexpr int kSwatch = 14;
constexpr int kSwatchGap = 4;

QColor Heart() {
    return QtColour(kHeartColour);
}

QFont CalendarFont() {
    QFont font = SystemFont();
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

int DaysBefore(int month) {
    int days = 0;
    for (int m = 1; m < month; ++m)
        days += static_cast<int>(DaysInMonth(m));
    return days;
}

QColor Pale(const QColor& colour) {
    const auto pale = [](int c) { return 255 - (255 - c) * kPaleStrength / 255; };
    return {pale(colour.red()), pale(colour.green()), pale(colour.blue())};
}

int GridWidth() {
    return kLeapYearDays * kCalendarDayWidth + 11 * kCalendarMonthGap;
}

void PaintDays(QPainter& painter, const PersonSigns& own, YearRange years, const BornWindow& window,
               bool windowGiven) {
    const std::span<const PersonSigns> partners = AllPartnerSigns(years);
    const std::vector<std::int8_t> scores = PartnerScoreList(own, years);
    for (std::size_t i = 0; i < partners.size(); ++i) {
        const BirthDate& date = partners[i].Date;
        QColor colour = ScoreShade(scores[i]);
        if (windowGiven && !window.Contains(date)) colour = Pale(colour);
        const CalendarPoint at = CalendarCell(date.Month, date.Day, date.Year - years.first);
        painter.fillRect(at.x, at.y, kCalendarDayWidth, kCalendarYearHeight, colour);
    }
}

// The own date: its cell ringed, and pointers at its row and its column.
void PaintOwnDate(QPainter& painter, const PersonSigns& own, YearRange years) {
    if (!years.Contains(own.Date.Year)) return;
    const CalendarPoint at =
        CalendarCell(own.Date.Month, own.Date.Day, own.Date.Year - years.first);
    painter.setPen(QPen(Heart(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(at.x - 2, at.y - 2, kCalendarDayWidth + 3, kCalendarYearHeight + 3);
    painter.setBrush(Heart());
    painter.setPen(Qt::NoPen);
    const int midY = at.y + kCalendarYearHeight / 2;
    painter.drawPolygon(
        QPolygon({QPoint(kCalendarLeft - 7, midY - 4), QPoint(kCalendarLeft - 1, midY),
                  QPoint(kCalendarLeft - 7, midY + 4)}));
    const int midX = at.x + kCalendarDayWidth / 2;
    painter.drawPolygon(
        QPolygon({QPoint(midX - 4, kCalendarTop - 7), QPoint(midX, kCalendarTop - 1),
                  QPoint(midX + 4, kCalendarTop - 7)}));
}

void PaintLabels(QPainter& painter, const QFontMetrics& metrics, YearRange years,
                 const QString& title) {
    painter.setPen(Qt::black);
    painter.drawText(QPoint(kMargin, kMargin + metrics.ascent()), title);
    const int monthBaseline = kCalendarTop - 9;
    for (int month = 1; month <= 12; ++month) {
        const int left = CalendarCell(month, 1, 0).x;
        const QString name =
            QString::fromUtf8(kMonthNames[static_cast<std::size_t>(month - 1)].data(), 3);
        painter.drawText(QPoint(left, monthBaseline), name);
    }
    for (int year = years.first; year <= years.last; ++year) {
        if (year != years.first && year % kYearLabelEvery != 0) continue;
        const int y = CalendarCell(1, 1, year - years.first).y;
        const QString label = QString::number(year);
        painter.drawText(
            QPoint(kCalendarLeft - 9 - metrics.horizontalAdvance(label), y + metrics.ascent() / 2),
            label);
    }
}

// The seven scores' colours in the scale's order, the own date's ring and, with a window, a pale
// cell for the dates outside it.
void PaintLegend(QPainter& painter, const QFontMetrics& metrics, int top, bool windowGiven) {
    int x = kMargin;
    const int baseline = top + (kSwatch + metrics.ascent() - metrics.descent()) / 2;
    const auto words = [&](const QString& text) {
        painter.setPen(Qt::black);
        painter.drawText(QPoint(x, baseline), text);
        x += metrics.horizontalAdvance(text) + 2 * kSwatchGap;
    };
    words("a mismatch");
    for (int score = kMinScore; score <= kMaxScore; ++score) {
        painter.fillRect(x, top, kSwatch, kSwatch, ScoreShade(score));
        x += kSwatch + 1;
    }
    x += kSwatchGap;
    words("an excellent match");
    painter.setPen(QPen(Heart(), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(x + 2, top + 2, kSwatch - 5, kSwatch - 5);
    x += kSwatch + kSwatchGap;
    words("the own birthdate");
    if (!windowGiven) return;
    painter.fillRect(x, top, kSwatch, kSwatch, Pale(ScoreShade(kMaxScore)));
    x += kSwatch + kSwatchGap;
    words("born outside the dates chosen");
}

QString Title(const PersonSigns& own, YearRange years) {
    return QString::fromStdString(
        "Partners for " + SpelledDate(own.Date) + ": the score of each birthdate from " +
        std::to_string(years.first) + " to " + std::to_string(years.last));
}

}  // namespace

CalendarPoint CalendarCell(int month, int day, int yearIndex) {
    return {kCalendarLeft + (DaysBefore(month) + day - 1) * kCalendarDayWidth +
                (month - 1) * kCalendarMonthGap,
            kCalendarTop + yearIndex * kCalendarYearHeight};
}

QImage CalendarImage(const PersonSigns& own, YearRange years, const BornWindow& window,
                     bool windowGiven, double scale) {
    const QFont font = CalendarFont();
    const QFontMetrics metrics(font);
    const YearRange readable = ReadableYears(years);
    const int gridBottom = CalendarCell(1, 1, readable.last - readable.first + 1).y;
    const int legendTop = gridBottom + 2 * kMargin;
    const QSize size(kCalendarLeft + GridWidth() + kMargin, legendTop + kSwatch + kMargin);
    QImage image((QSizeF(size) * scale).toSize(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    PaintLabels(painter, metrics, readable, Title(own, readable));
    PaintDays(painter, own, readable, window, windowGiven);
    PaintOwnDate(painter, own, readable);
    PaintLegend(painter, metrics, legendTop, windowGiven);
    return image;
}

std::string CalendarPng(const PersonSigns& own, YearRange years, const BornWindow& window,
                        bool windowGiven, double scale) {
    return PngOf(CalendarImage(own, years, window, windowGiven, scale));
}
