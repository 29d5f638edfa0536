#include "result/shared_result.h"

#include <cstdio>
#include <initializer_list>

#include "io/atomic_file.h"
#include "reading/full_reading.h"
#include "reading/partner_rank.h"
#include "reading/reading_birthdates.h"
#include "reading/score_scale.h"
#include "reading/verdict.h"
#include "reading/worked_reading.h"

namespace {

// What the program's files are named for: its pictures, and the temporary file a picture is
// written through.
constexpr std::string_view kProgramName = "pairlore";

// The parse of both birthdates, which the entry dialog accepted before the result was shown.
bool ReadBack(const ShownReading& reading, FullReading& full) {
    if (reading.own.empty() || reading.partner.empty()) return false;
    full = ReadBirthdates(reading.own, reading.partner, reading.years);
    return full.check == EntryCheck::Accepted;
}

std::string DigitsOf(const BirthDate& date) {
    constexpr int kFirstFourDigitYear = 2000;
    char digits[24];
    if (date.Year >= kFirstFourDigitYear) {
        std::snprintf(digits, sizeof digits, "%02d%02d%04d", date.Month, date.Day, date.Year);
    } else {
        std::snprintf(digits, sizeof digits, "%02d%02d%02d", date.Month, date.Day, date.Year % 100);
    }
    return digits;
}

}  // namespace

PairReading ResultOf(const TWindowsObject* parent) {
    const auto* reading = dynamic_cast<const PairReading*>(parent);
    return reading ? *reading : PairReading{};
}

ShownReading ShownReadingOf(const TWindowsObject* parent, YearRange years) {
    ShownReading shown;
    shown.result = ResultOf(parent);
    shown.years = years;
    if (const auto* dates = dynamic_cast<const ReadingBirthdates*>(parent)) {
        shown.own = dates->OwnBirthdateText();
        shown.partner = dates->PartnerBirthdateText();
    }
    return shown;
}

std::string ResultText(const ShownReading& reading) {
    std::vector<std::string> lines = CaptionLines(reading);
    // The verdict goes before the score.
    lines.insert(lines.end() - 1, VerdictSentence(reading.result.Score, reading.result.YearMatch));
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

std::vector<std::string> CaptionLines(const ShownReading& reading) {
    std::vector<std::string> lines;
    if (!reading.own.empty()) lines.push_back("Your Birthdate: " + reading.own);
    if (!reading.partner.empty()) lines.push_back("His/Her Birthdate: " + reading.partner);
    lines.push_back(ScoreLine(reading.result.Score));
    return lines;
}

std::string PictureFileName(const ShownReading& reading) {
    FullReading full;
    std::string name(kProgramName);
    if (ReadBack(reading, full)) {
        for (const BirthDate& date : {full.person1.Date, full.person2.Date}) {
            name += '-';
            name += DigitsOf(date);
        }
    }
    name += ".png";
    return name;
}

bool SavePicture(const std::string& path, std::string_view png, std::string& reason) {
    return WriteFileAtomically(path, png, kProgramName, reason);
}

std::string ExplanationText(const ShownReading& reading) {
    FullReading full;
    if (!ReadBack(reading, full)) return {};
    return ExplainText(full, ReadingRank(full, nullptr, reading.years), reading.years);
}
