// The usual batch line read a word at a time: told from every other line exactly as a plain
// reading of its form tells it, and its six numbers read as their digits are.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <random>
#include <regex>
#include <string>

#include "cli/plain_line.h"

namespace {

struct Expected {
    std::array<long, 6> numbers;
    std::string own, partner;
};

// The form by a regular expression, the numbers by std::stol: nothing of the code under test.
std::optional<Expected> ReadByPattern(const std::string& line) {
    static const std::regex form(
        R"(^((\d{1,4})/(\d{1,4})/(\d{1,4})),((\d{1,4})/(\d{1,4})/(\d{1,4}))\r?$)");
    std::smatch match;
    if (line.size() > kLongestPlainLine || !std::regex_match(line, match, form)) return {};
    Expected expected;
    for (std::size_t i = 0; i < 3; ++i) {
        expected.numbers[i] = std::stol(match[2 + i]);
        expected.numbers[3 + i] = std::stol(match[6 + i]);
    }
    expected.own = match[1];
    expected.partner = match[5];
    return expected;
}

// Reads `line` both ways the reader may: from a copy when little may be read past it, and
// where it stands with `after` following it.
void ExpectReadAsPattern(const std::string& line, const std::string& after) {
    const std::optional<Expected> expected = ReadByPattern(line);
    const std::string stored = line + after + std::string(kPlainLineReach, 'x');
    for (const std::size_t readable : {line.size(), stored.size()}) {
        PlainLine plain;
        const bool read = ReadPlainLine({stored.data(), line.size()}, readable, plain);
        ASSERT_EQ(read, expected.has_value()) << '"' << line << "\" readable " << readable;
        if (!read) continue;
        const std::array<long, 6> numbers = {plain.own[0],     plain.own[1],     plain.own[2],
                                             plain.partner[0], plain.partner[1], plain.partner[2]};
        EXPECT_EQ(numbers, expected->numbers) << line;
        EXPECT_EQ(plain.ownText, expected->own) << line;
        EXPECT_EQ(plain.partnerText, expected->partner) << line;
    }
}

TEST(PlainLineTest, ReadsTheUsualShapesAndNoOther) {
    const char* const lines[] = {
        "05/21/94,01/15/60",
        "5/1/1994,1/15/60\r",
        "0005/0021/0094,1/1/1",       // leading zeros: the numbers as their digits read
        "9999/9999/9999,1/1/1",       // the rules judge the numbers, not the form
        "1/1/1,1/1/1",                // the shortest
        "1234/1234/1234,12/12/12",    // 23 bytes
        "1234/1234/1234,123/12/12",   // 24 bytes
        "1234/1234/1234,1234/12/12",  // one past the longest
        "12345/1/1,1/1/1",            // five digits
        "5//94,1/1/1",                // an empty part
        "/5/94,1/1/1",
        "5/1/,1/1/1",
        "5/1/94,1/1/",
        "5/1/94/,1/1/1",  // a third '/'
        "5/1/94,1/1/1/",
        "5/1,1/1/1",  // one '/'
        "5/1/94,1/1",
        "5/1/94,,1/1/1",  // two commas
        "5/1/94,1/1/1,",
        ",5/1/94",
        "5/1/94",
        "5/1/94 ,1/1/1",  // a blank, which the rules allow and this way does not read
        " 5/1/94,1/1/1",
        "5/1/94,1/1/1 ",
        "5/1/94,1/1/1\r\r",  // one CR only, at the end
        "5/1/94\r,1/1/1",
        "\"5/1/94\",1/1/1",
        "1994-05-21,1/1/1",
        "5.1.94,1/1/1",
        "5/1/94,1/1/1\n",
        "",
        "\r",
        ",",
    };
    for (const char* line : lines) {
        ExpectReadAsPattern(line, "");
        ExpectReadAsPattern(line, "1/1/1,1/1/1");  // what follows must not count
    }
    ExpectReadAsPattern(std::string("5/1/94,1/1/1\0", 13), "");
    ExpectReadAsPattern(std::string("5/1/94,1/1\0", 11), "");
}

// Lines from the bytes the form is made of, and a few it is not, at every length around the
// longest.
TEST(PlainLineTest, AgreesWithThePatternOnLinesOfTheFormsBytes) {
    const std::string alphabet = "0123456789012345678901234567890123456789//////,,\r .-\"\x80";
    std::mt19937 random(2026);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, kLongestPlainLine + 3);
    int plain = 0;
    for (int i = 0; i < 100000; ++i) {
        std::string line;
        for (std::size_t n = length(random); n > 0; --n)
            line += alphabet[pick(random)];
        // Now and then a line of the usual shape, so that both answers are met often.
        if (i % 3 == 0) {
            line = std::to_string(random() % 13) + "/" + std::to_string(random() % 32) + "/" +
                   std::to_string(random() % 2100) + "," + std::to_string(random() % 13) + "/" +
                   std::to_string(random() % 32) + "/" + std::to_string(random() % 2100);
            if (i % 2 == 0) line += '\r';
        }
        std::string after;
        for (int n = 0; n < 8; ++n)
            after += alphabet[pick(random)];
        ExpectReadAsPattern(line, after);
        plain += ReadByPattern(line).has_value();
        if (HasFatalFailure() || HasFailure()) return;
    }
    EXPECT_GT(plain, 20000);
}

}  // namespace
