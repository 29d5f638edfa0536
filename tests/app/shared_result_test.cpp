// What the result dialog hands on, from the reading its parent keeps: the text, the picture's
// file name and the worked reading, with and without the birthdates.

#include <gtest/gtest.h>

#include "reading/full_reading.h"
#include "reading/partner_rank.h"
#include "reading/worked_reading.h"
#include "result/shared_result.h"

namespace {

ShownReading Shown(int score, char yearMatch, const char* own, const char* partner) {
    return {PairReading{static_cast<std::int16_t>(score), yearMatch}, own, partner};
}

struct TextCase {
    int score;
    char yearMatch;
    const char* own;
    const char* partner;
    const char* text;
};

TEST(SharedResult, TextHoldsTheDatesAsTypedTheVerdictAndTheScore) {
    const TextCase cases[] = {
        {0, 'c', "11/03/72", "08/30/85",
         "Your Birthdate: 11/03/72\nHis/Her Birthdate: 08/30/85\nAverage\n"
         "Score: 0 on the scale from -3 to +3\n"},
        {-1, 'c', "1/2/1903", " 3/4/05 ",
         "Your Birthdate: 1/2/1903\nHis/Her Birthdate:  3/4/05 \nPoor compatibility, "
         "but still may have long lasting marriage.\nScore: -1 on the scale from -3 to +3\n"},
        {-2, '\0', "05/21/94", "01/15/60",
         "Your Birthdate: 05/21/94\nHis/Her Birthdate: 01/15/60\nIncompatible !\n"
         "Score: -2 on the scale from -3 to +3\n"},
        {2, 'i', "", "", "Good Compatibility !\nScore: +2 on the scale from -3 to +3\n"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ResultText(Shown(c.score, c.yearMatch, c.own, c.partner)), c.text);
    }
}

TEST(SharedResult, TheCaptionHoldsTheDatesAsTypedAndTheScore) {
    EXPECT_EQ(
        CaptionLines(Shown(-1, 'i', " 11/20/27", "7/11/1942 ")),
        (std::vector<std::string>{"Your Birthdate:  11/20/27", "His/Her Birthdate: 7/11/1942 ",
                                  "Score: -1 on the scale from -3 to +3"}));
    EXPECT_EQ(CaptionLines(Shown(3, 'c', "", "")),
              std::vector<std::string>{"Score: +3 on the scale from -3 to +3"});
}

TEST(SharedResult, PictureIsNamedAfterTheTwoDates) {
    const struct {
        const char* own;
        const char* partner;
        const char* name;
    } cases[] = {
        {"05/21/94", "01/15/60", "pairlore-052194-011560.png"},
        {"12/31/1999", " 1/1/1", "pairlore-123199-010101.png"},
        {"", "01/15/60", "pairlore.png"},
        {"05/21/94", "", "pairlore.png"},
        {"02/30/92", "01/15/60", "pairlore.png"},  // no date: a name from it would be made up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.own);
        EXPECT_EQ(PictureFileName(Shown(1, '\0', c.own, c.partner)), c.name);
    }
}

TEST(SharedResult, ExplanationIsTheWorkedReadingOrNothing) {
    const FullReading reading = ReadBirthdates("11/03/72", "08/30/85");
    const std::string worked =
        ExplainText(reading, RankOf(PartnerScores(reading.person1), reading.result.Score));
    EXPECT_EQ(ExplanationText(Shown(0, 'c', "11/03/72", "08/30/85")), worked);
    EXPECT_NE(worked.find("1972-11-03"), std::string::npos);
    EXPECT_EQ(ExplanationText(Shown(0, 'c', "", "")), "");
    EXPECT_EQ(ExplanationText(Shown(0, 'c', "13/03/72", "08/30/85")), "");
}

ShownReading ShownWide(const char* own, const char* partner) {
    ShownReading shown = Shown(1, '\0', own, partner);
    shown.years = kWideYears;
    return shown;
}

TEST(SharedResult, AYearFrom2000OnKeepsItsFourDigitsInThePicturesName) {
    EXPECT_EQ(PictureFileName(ShownWide("05/21/2001", "01/15/60")), "pairlore-05212001-011560.png");
    EXPECT_EQ(PictureFileName(ShownWide("1/1/2000", "12/31/2099")),
              "pairlore-01012000-12312099.png");
    // 1901 as two digits beside 2001: the names differ.
    EXPECT_EQ(PictureFileName(ShownWide("05/21/01", "01/15/60")), "pairlore-052101-011560.png");
    // Read in the default range, the date is none.
    EXPECT_EQ(PictureFileName(Shown(1, '\0', "05/21/2001", "01/15/60")), "pairlore.png");
}

TEST(SharedResult, TheExplanationRanksInTheReadingsYears) {
    const FullReading reading = ReadBirthdates("05/21/2001", "01/15/60", kWideYears);
    ASSERT_EQ(reading.check, EntryCheck::Accepted);
    const std::string worked =
        ExplainText(reading, ReadingRank(reading, nullptr, kWideYears), kWideYears);
    EXPECT_EQ(ExplanationText(ShownWide("05/21/2001", "01/15/60")), worked);
    EXPECT_NE(worked.find("2001-05-21"), std::string::npos);
    EXPECT_EQ(ExplanationText(Shown(1, '\0', "05/21/2001", "01/15/60")), "");
    // A date of both ranges is ranked among the partners of the range it was read in.
    const FullReading both = ReadBirthdates("11/03/72", "08/30/85", kWideYears);
    EXPECT_EQ(ExplanationText(ShownWide("11/03/72", "08/30/85")),
              ExplainText(both, ReadingRank(both, nullptr, kWideYears), kWideYears));
    EXPECT_NE(ExplanationText(ShownWide("11/03/72", "08/30/85")),
              ExplanationText(Shown(1, '\0', "11/03/72", "08/30/85")));
}

}  // namespace
