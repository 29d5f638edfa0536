// --group --matrix --png: a cell for each pair in the colour of its score, told apart by
// counting the picture's pixels of each colour of the scale against the pairs' scores as the
// fuzzers' judge works them out.

#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <QImage>

#include "fuzz/reading_oracle.h"
#include "tests/support/pictures.h"
#include "tests/support/run_program.h"

namespace {

// The scale's colours from -3 to +3, and the grey of a person with themself.
constexpr std::array<QRgb, 7> kScale = {0xffb2182b, 0xffef8a62, 0xfffddbc7, 0xfff7f7f7,
                                        0xffd1e5f0, 0xff67a9cf, 0xff2166ac};
constexpr QRgb kSelf = 0xffbdbdbd;

struct Person {
    std::string line;
    long month, day, year;
};

const Person kGroup[] = {
    {"Ann,05/21/94", 5, 21, 1994}, {"Bob,01/15/60", 1, 15, 1960},  {"Cleo,04/02/58", 4, 2, 1958},
    {"Dan,03/10/06", 3, 10, 1906}, {"Eve,10/26/49", 10, 26, 1949}, {"Fay,11/13/67", 11, 13, 1967},
};

TEST(GroupPicture, EachPairIsACellOfItsScoresColour) {
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/group.png";
    std::string input;
    for (const Person& p : kGroup)
        input += p.line + "\n";
    const ProgramResult r = RunProgram({PAIRLORE_CLI, "--group", "--matrix", "--png", file}, input);
    ASSERT_EQ(r.status, 0) << r.err;
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const QImage picture =
        DecodedPng(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    ASSERT_FALSE(picture.isNull());

    std::map<QRgb, long> pixels;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            ++pixels[picture.pixel(x, y) | 0xff000000];
    }
    std::map<int, long> pairs;  // both cells of each pair
    for (const Person& a : kGroup) {
        for (const Person& b : kGroup) {
            if (&a != &b) {
                ++pairs[OracleRead(OracleSigns(a.month, a.day, a.year),
                                   OracleSigns(b.month, b.day, b.year))
                            .score];
            }
        }
    }
    // The legend shows every colour once; a score no pair has shows only there.
    long legend = -1;
    for (int score = -3; score <= 3; ++score) {
        if (pairs.count(score) == 0) legend = pixels[kScale[static_cast<std::size_t>(score + 3)]];
    }
    ASSERT_GT(legend, 0) << "every score occurs; the group cannot tell the legend apart";
    const long cell = pixels[kSelf] / static_cast<long>(std::size(kGroup));
    ASSERT_GT(cell, 0);
    EXPECT_EQ(pixels[kSelf], cell * static_cast<long>(std::size(kGroup)));
    for (int score = -3; score <= 3; ++score) {
        EXPECT_EQ(pixels[kScale[static_cast<std::size_t>(score + 3)]], legend + cell * pairs[score])
            << "score " << score;
    }
}

TEST(GroupPicture, GoesToStandardOutputWithADash) {
    const ProgramResult r = RunProgram({PAIRLORE_CLI, "--group", "--matrix", "--png", "-"},
                                       "Ann,05/21/94\nBob,01/15/60\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_FALSE(
        DecodedPng(QByteArray(r.out.data(), static_cast<qsizetype>(r.out.size()))).isNull());
}

}  // namespace
