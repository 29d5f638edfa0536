#include "batch_judge.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "answer_oracle.h"
#include "csv_oracle.h"
#include "date_oracle.h"
#include "fuzz_check.h"
#include "json_oracle.h"
#include "rank_oracle.h"
#include "reading_oracle.h"
#include "reason_oracle.h"
#include "tests/support/strict_json.h"
#include "verdict_oracle.h"

namespace {

constexpr std::string_view kNoComma = "Expected two birthdates separated by a comma";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Every date of the range, the partners a rank is taken over.
long long AllDates(OracleYears years) {
    long long n = 0;
    // Both ends count. For 1901 to 1999 that is 99 * 365 days plus 24 leap days, 36159 in all.
    for (long year = years.first; year <= years.last; ++year) {
        for (long month = 1; month <= 12; ++month)
            n += DaysInMonthOf(month, year);
    }
    return n;
}

// Reads the number's own text instead of a converted double, so large values lose no digits. The
// whole text must be consumed: "12.0" stops at the point and fails, as does a value too big for
// long long.
long long IntegerOf(const JsonValue& value) {
    FUZZ_CHECK(value.kind == JsonValue::Kind::Number);
    const char* end = value.text.data() + value.text.size();
    long long n = 0;
    const auto [ptr, error] = std::from_chars(value.text.data(), end, n);
    FUZZ_CHECK(error == std::errc() && ptr == end);
    return n;
}

void CheckInteger(const JsonValue& object, std::string_view name, long long expected) {
    FUZZ_CHECK(IntegerOf(Member(object, name)) == expected);
}

void CheckString(const JsonValue& object, std::string_view name, std::string_view expected) {
    const JsonValue& value = Member(object, name);
    FUZZ_CHECK(value.kind == JsonValue::Kind::String);
    FUZZ_CHECK(value.text == expected);
}

// 'c' and 'i' as one-letter strings, no verdict as null.
void CheckVerdictChar(const JsonValue& object, std::string_view name, char expected) {
    if (expected == 'c' || expected == 'i') {
        CheckString(object, name, std::string_view(&expected, 1));
    } else {
        FUZZ_CHECK(Member(object, name).kind == JsonValue::Kind::Null);
    }
}

// Allows for a share rounded to six decimals, which is off by at most half a unit in the last
// place. For 1 of 3, 0.333333 differs by about 3.3e-7 and passes, while 0.33333 differs by about
// 3.3e-6 and fails.
void CheckShare(const JsonValue& rank, std::string_view name, long long part, long long whole) {
    const JsonValue& value = Member(rank, name);
    FUZZ_CHECK(value.kind == JsonValue::Kind::Number);
    const double share = std::strtod(value.text.c_str(), nullptr);
    FUZZ_CHECK(std::fabs(share - static_cast<double>(part) / static_cast<double>(whole)) <= 5e-7);
}

void CheckVerdictLines(const JsonValue& object, const OracleReading& reading) {
    const JsonValue& verdict = Member(object, "verdict");
    FUZZ_CHECK(verdict.kind == JsonValue::Kind::Array);
    const auto lines = OracleVerdictLines(reading.score, reading.yearMatch);
    // Equal sizes are needed before the loop uses one index for both lists.
    FUZZ_CHECK(verdict.items.size() == lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        FUZZ_CHECK(verdict.items[i].kind == JsonValue::Kind::String);
        FUZZ_CHECK(verdict.items[i].text == lines[i]);
    }
    // The same lines as one sentence.
    std::string sentence;
    for (const auto& line : lines) {
        // The space goes before every line but the first, so the sentence has none at either end.
        if (!sentence.empty()) sentence += ' ';
        sentence += line;
    }
    CheckString(object, "verdict_text", sentence);
}

// Numbers and their names are checked separately, both from the same expected person, so a right
// number beside a wrong name still fails.
void CheckPerson(const JsonValue& object, std::string_view name, const OraclePerson& p) {
    const JsonValue& person = Member(object, name);
    CheckNames(person, {"month", "day", "year", "western_sign", "western_sign_name", "lunar_animal",
                        "lunar_animal_name", "day_number", "birth_number"});
    CheckInteger(person, "month", p.month);
    CheckInteger(person, "day", p.day);
    CheckInteger(person, "year", p.year);
    CheckInteger(person, "western_sign", p.westernSign);
    CheckString(person, "western_sign_name", OracleSignName(p.westernSign));
    CheckInteger(person, "lunar_animal", p.lunarAnimal);
    CheckString(person, "lunar_animal_name", OracleAnimalName(p.lunarAnimal));
    CheckInteger(person, "day_number", p.dayNumber);
    CheckInteger(person, "birth_number", p.birthNumber);
}

// The rank counted by the judges' own readings of the own date with every partner of the range.
void CheckRank(const JsonValue& object, const OracleReading& reading, OracleYears years) {
    const JsonValue& rank = Member(object, "rank");
    CheckNames(rank, {"partners", "lower", "same", "lower_share", "same_share", "years"});
    const OracleRank expected = OracleRankOf(reading, years);
    // Tests the expected rank itself before the answer is compared with it: the partners it
    // counted must equal the calendar's count of dates, or a skipped date would distort both
    // shares.
    FUZZ_CHECK(expected.partners == AllDates(years));
    CheckInteger(rank, "partners", expected.partners);
    CheckInteger(rank, "lower", expected.lower);
    CheckInteger(rank, "same", expected.same);
    CheckString(rank, "years", OracleYearsName(years));
    CheckShare(rank, "lower_share", expected.lower, expected.partners);
    CheckShare(rank, "same_share", expected.same, expected.partners);
}

void CheckExplained(const JsonValue& object, const OracleReading& r, OracleYears years) {
    CheckPerson(object, "person1", r.person1);
    CheckPerson(object, "person2", r.person2);
    CheckVerdictChar(object, "sign_verdict", r.signVerdict);
    CheckInteger(object, "animal_change", r.animalChange);
    CheckInteger(object, "day_affinity_a", r.dayAffinityA);
    CheckInteger(object, "day_affinity_b", r.dayAffinityB);
    CheckInteger(object, "running_score", r.runningScore);
    // The grade is a single char without a terminator, so the view needs its explicit length of 1.
    CheckString(object, "grade", std::string_view(&r.pairGrade, 1));
    CheckInteger(object, "tally_change", r.tallyChange);
    CheckInteger(object, "year_match_penalty", r.yearMatchPenalty);
    CheckRank(object, r, years);
}

// The two dates as the date judge read them, the reading from the tables as printed.
OracleReading ReadingOf(const OracleEntry& entry) {
    return OracleRead(OracleSigns(entry.own.month, entry.own.day, entry.own.year),
                      OracleSigns(entry.partner.month, entry.partner.day, entry.partner.year));
}

// The reason for the text the rules reject: the own one first, as they judge it first, and for
// an empty field the reason an empty text has.
std::string RejectedReason(const CsvFields& fields, const OracleEntry& entry, OracleYears years) {
    if (fields.first.empty() || fields.second.empty()) return OracleReason({}, years);
    const bool own = entry.own.verdict != OracleVerdict::Accepted;
    return OracleReason(own ? fields.first : fields.second, years);
}

void CheckReading(const JsonValue& object, const OracleReading& reading, bool explain,
                  OracleYears years) {
    if (explain) {
        CheckNames(object, {"line", "you", "partner", "score", "year_match", "verdict",
                            "verdict_text", "person1", "person2", "sign_verdict", "animal_change",
                            "day_affinity_a", "day_affinity_b", "running_score", "grade",
                            "tally_change", "year_match_penalty", "rank"});
        CheckExplained(object, reading, years);
    } else {
        CheckNames(object,
                   {"line", "you", "partner", "score", "year_match", "verdict", "verdict_text"});
    }
    CheckInteger(object, "score", reading.score);
    CheckVerdictChar(object, "year_match", reading.yearMatch);
    CheckVerdictLines(object, reading);
}

// A line that is not two fields: the one message, and the fault named.
void CheckNotTwoFields(const JsonValue& object, std::string_view reason) {
    CheckNames(object, {"line", "error", "reason"});
    CheckString(object, "error", kNoComma);
    CheckString(object, "reason", reason);
}

// A rejected birthdate: the entry message, and the reason the judge finds for it.
void CheckRejection(const JsonValue& object, std::string_view message, std::string_view reason) {
    CheckNames(object, {"line", "you", "partner", "error", "reason"});
    CheckString(object, "error", message);
    CheckString(object, "reason", reason);
}

// A field comes back as it was read when a birthdate field could hold it, null when not. Text of
// printable ASCII must come back byte for byte; other bytes may stand escaped or replaced.
void CheckEcho(const JsonValue& object, std::string_view name, std::string_view field) {
    const JsonValue& echo = Member(object, name);
    // The length is that of the unquoted text: surrounding quotes do not count and a doubled quote
    // counts once. With 39 characters the field must come back, with 40 it must be null.
    if (field.size() > 39) {
        FUZZ_CHECK(echo.kind == JsonValue::Kind::Null);
        return;
    }
    FUZZ_CHECK(echo.kind == JsonValue::Kind::String);
    // The cast keeps bytes from 0x80 up from turning negative where char is signed. An empty field
    // counts as plain and so must come back as an empty string, not null.
    const bool plain = std::all_of(field.begin(), field.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7f;
    });
    if (plain) FUZZ_CHECK(echo.text == field);
}

}  // namespace

bool JudgeBatchLine(std::string_view line, std::uint64_t lineNumber, bool explain,
                    std::string_view object, OracleYears years) {
    const CsvFields fields = OracleSplitCsv(line);
    ExpectedAnswer expected;
    expected.line = lineNumber;
    expected.split = fields.split;
    expected.own = fields.first;
    expected.partner = fields.second;
    OracleEntry entry;
    std::string reason;
    OracleReading reading;
    if (!fields.split) {
        expected.error = kNoComma;
        reason = fields.reason;
    } else {
        entry = JudgeCommandLineEntry(fields.first, fields.second, years);
        if (!entry.message.empty()) {
            reason = RejectedReason(fields, entry, years);
            expected.error = entry.message;
        } else {
            reading = ReadingOf(entry);
            expected.reading = &reading;
        }
    }
    // A refused first line that reads like a header asks whether --header was meant.
    if (expected.reading == nullptr && lineNumber == 1 && OracleReadsLikeHeader(line))
        reason += kOracleHeaderHint;
    expected.reason = reason;
    // Most answers are the very line the judge writes; only the others are read as JSON.
    static std::string written;
    if (!explain && WriteExpectedAnswer(expected, written) && object == written)
        return expected.reading != nullptr;

    const auto parsed = ParseStrictJson(object, DuplicateMembers::Kept);
    FUZZ_CHECK(parsed.has_value());
    FUZZ_CHECK(parsed->kind == JsonValue::Kind::Object);
    CheckInteger(*parsed, "line", static_cast<long long>(lineNumber));
    if (!fields.split) {
        CheckNotTwoFields(*parsed, reason);
        return false;
    }
    CheckEcho(*parsed, "you", fields.first);
    CheckEcho(*parsed, "partner", fields.second);
    if (!entry.message.empty()) {
        CheckRejection(*parsed, entry.message, reason);
        return false;
    }
    CheckReading(*parsed, reading, explain, years);
    return true;
}

bool JudgeBatchOutput(std::string_view input, bool explain, std::string_view output,
                      OracleYears years) {
    // A byte-order mark at the very start of the input is passed over, and only there.
    if (input.starts_with(kByteOrderMark)) input.remove_prefix(kByteOrderMark.size());
    std::uint64_t lineNumber = 0;
    bool allValid = true;
    while (!input.empty()) {
        const auto end = input.find('\n');
        const std::string_view line = input.substr(0, end);
        input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
        const auto outEnd = output.find('\n');
        FUZZ_CHECK(outEnd != std::string_view::npos);
        allValid &= JudgeBatchLine(line, ++lineNumber, explain, output.substr(0, outEnd), years);
        output.remove_prefix(outEnd + 1);
    }
    FUZZ_CHECK(output.empty());
    return allValid;
}
