// The rank among all partners, checked against a plain walk through the calendar.

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "reading/full_reading.h"
#include "reading/partner_rank.h"

namespace {

using namespace std::chrono;

// Every day from 1901-01-01 to 1999-12-31 as the text "M/D/YYYY".
std::vector<std::string> CalendarTexts() {
    std::vector<std::string> texts;
    const sys_days last = year{1999} / December / 31;
    for (sys_days d = year{1901} / January / 1; d <= last; d += days{1}) {
        const year_month_day ymd{d};
        texts.push_back(std::to_string(static_cast<unsigned>(ymd.month())) + "/" +
                        std::to_string(static_cast<unsigned>(ymd.day())) + "/" +
                        std::to_string(static_cast<int>(ymd.year())));
    }
    return texts;
}

TEST(RankTest, EveryCalendarDayIsAPartnerOnce) {
    const auto texts = CalendarTexts();
    EXPECT_EQ(texts.size(), 36159u);
    const auto all = AllPartnerSigns();
    ASSERT_EQ(all.size(), texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const FullReading r = ReadBirthdates(texts[i], texts[i]);
        ASSERT_EQ(r.check, EntryCheck::Accepted) << texts[i];
        EXPECT_EQ(all[i], r.person1) << texts[i];
    }
}

TEST(RankTest, HistogramMatchesReadingEveryPartnerDate) {
    const auto texts = CalendarTexts();
    for (const char* own : {"05/21/94", "11/20/27", "1/1/1", "12/31/99", "02/29/60"}) {
        ScoreHistogram expected{};
        for (const std::string& partner : texts) {
            const FullReading r = ReadBirthdates(own, partner);
            ++expected[r.result.Score - kMinScore];
        }
        const FullReading self = ReadBirthdates(own, own);
        EXPECT_EQ(PartnerScores(self.person1), expected) << own;
    }
}

TEST(RankTest, LowerAndSameComeFromTheHistogram) {
    const ScoreHistogram h = {1, 2, 3, 4, 5, 6, 7};
    struct Case {
        int score;
        std::uint32_t lower, same;
    };
    for (const Case c : {Case{-3, 0, 1}, Case{-1, 3, 3}, Case{0, 6, 4}, Case{3, 21, 7}}) {
        const ScoreRank rank = RankOf(h, c.score);
        EXPECT_EQ(rank.partners, 28u);
        EXPECT_EQ(rank.lower, c.lower) << c.score;
        EXPECT_EQ(rank.same, c.same) << c.score;
    }
}

}  // namespace
