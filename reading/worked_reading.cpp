#include <array>
#include <cstdio>
#include <initializer_list>

#include "reading/sign_names.h"
#include "reading/verdict.h"
#include "reading/worked_reading.h"

namespace {

constexpr std::array<std::size_t, 3> kWidths = {26, 18, 8};  // the last column is free

void AppendPadded(std::string_view text, std::size_t width, std::string& out) {
    out += text;
    if (text.size() < width) out.append(width - text.size(), ' ');
}

// A label and up to three cells in their columns; trailing blanks are dropped.
void AppendRow(std::initializer_list<std::string_view> cells, std::string& out) {
    std::size_t column = 0;
    for (std::string_view cell : cells) {
        if (column < kWidths.size()) {
            AppendPadded(cell, kWidths[column++], out);
        } else {
            out += cell;
        }
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    out += '\n';
}

std::string Numbered(int number, std::string_view name) {
    return std::to_string(number) + " " + std::string(name);
}

std::string DateOf(const BirthDate& d) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year, d.Month, d.Day);
    return text;
}

// "c (compatible)", "i (incompatible)", "none".
std::string VerdictWord(char verdict) {
    const std::string_view name = VerdictName(verdict);
    if (name.empty()) return "none";
    return std::string(1, verdict) + " (" + std::string(name) + ")";
}

void AppendPersons(const FullReading& r, std::string& out) {
    const PersonSigns& a = r.person1;
    const PersonSigns& b = r.person2;
    AppendRow({"", "You", "Partner"}, out);
    AppendRow({"Birthdate", DateOf(a.Date), DateOf(b.Date)}, out);
    AppendRow({"Western sign", Numbered(a.WesternSign, WesternSignName(a.WesternSign)),
               Numbered(b.WesternSign, WesternSignName(b.WesternSign))},
              out);
    AppendRow({"Lunar animal", Numbered(a.LunarAnimal, LunarAnimalName(a.LunarAnimal)),
               Numbered(b.LunarAnimal, LunarAnimalName(b.LunarAnimal))},
              out);
    AppendRow({"Day number", std::to_string(a.DayNumber), std::to_string(b.DayNumber)}, out);
    AppendRow({"Birth number", std::to_string(a.BirthNumber), std::to_string(b.BirthNumber)}, out);
}

void AppendRules(const FullReading& r, std::string& out) {
    const PairTrace& t = r.trace;
    const int afterA = t.AnimalChange + t.DayAffinityA;
    const int afterTally = t.RunningScore + t.TallyChange;
    AppendRow({"Rule", "Value", "Change", "Score"}, out);
    AppendRow({"Sign verdict", VerdictWord(t.SignVerdict)}, out);
    AppendRow({"Animal rule", VerdictWord(r.result.YearMatch), Signed(t.AnimalChange),
               Signed(t.AnimalChange)},
              out);
    AppendRow({"Day affinity you>partner", Signed(t.DayAffinityA), Signed(t.DayAffinityA),
               Signed(afterA)},
              out);
    AppendRow({"Day affinity partner>you", Signed(t.DayAffinityB), Signed(t.DayAffinityB),
               Signed(t.RunningScore)},
              out);
    AppendRow({"Running score", "", "", Signed(t.RunningScore)}, out);
    AppendRow({"Grade", std::string_view(&t.PairGrade, 1)}, out);
    AppendRow({"Tally", "", Signed(t.TallyChange), Signed(afterTally)}, out);
    if (t.YearMatchPenalty != 0) {
        AppendRow({"Incompatible lunar years", "", Signed(t.YearMatchPenalty),
                   Signed(afterTally + t.YearMatchPenalty)},
                  out);
    }
}

void AppendOutcome(const FullReading& r, const ScoreRank& rank, YearRange years, std::string& out) {
    const VerdictLines lines = VerdictFor(r.result.Score, r.result.YearMatch);
    const std::string partners = " of " + std::to_string(rank.partners);
    AppendRow({"Final score", "", "", Signed(r.result.Score)}, out);
    AppendRow({"Verdict", lines.first}, out);
    if (!lines.second.empty()) AppendRow({"", lines.second}, out);
    AppendRow({"Lunar years", VerdictWord(r.result.YearMatch)}, out);
    AppendRow({"Partners scoring lower", Percent(rank.lower, rank.partners),
               std::to_string(rank.lower) + partners},
              out);
    AppendRow({"Partners scoring the same", Percent(rank.same, rank.partners),
               std::to_string(rank.same) + partners},
              out);
    out += "(among all partner birthdates from " + std::to_string(years.first) + "-01-01 to " +
           std::to_string(years.last) + "-12-31)\n";
}

}  // namespace

std::string Percent(std::uint32_t part, std::uint32_t whole) {
    return DecimalFraction(100 * std::uint64_t{part}, whole, 1) + "%";
}

// In whole numbers throughout, so that no locale and no floating-point formatting is involved.
std::string DecimalFraction(std::uint64_t numerator, std::uint64_t denominator, int decimals) {
    if (denominator == 0) numerator = 0, denominator = 1;
    std::uint64_t scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    const std::uint64_t scaled = numerator * scale;
    std::uint64_t rounded = scaled / denominator;
    const std::uint64_t rest = scaled % denominator;
    if (2 * rest > denominator || (2 * rest == denominator && rounded % 2 == 1)) ++rounded;
    std::string text = std::to_string(rounded / scale);
    if (decimals > 0) {
        const std::string fraction = std::to_string(rounded % scale);
        text += '.';
        text.append(static_cast<std::size_t>(decimals) - fraction.size(), '0');
        text += fraction;
    }
    return text;
}

std::string ExplainText(const FullReading& reading, const ScoreRank& rank, YearRange years) {
    std::string out;
    AppendPersons(reading, out);
    out += '\n';
    AppendRules(reading, out);
    out += '\n';
    AppendOutcome(reading, rank, years, out);
    return out;
}
