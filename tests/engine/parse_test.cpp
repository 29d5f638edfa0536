// Turning a typed birthdate into month, day and year.

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <random>
#include <string>
#include <string_view>

#include "reading/birth_date.h"

namespace {

// A 40-character buffer that ends where a page the process may not touch begins, so a read
// past its end faults at once.
class GuardedBuffer {
  public:
    GuardedBuffer() {
        page_ = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        void* mem =
            mmap(nullptr, 2 * page_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mem == MAP_FAILED) return;
        base_ = static_cast<char*>(mem);
        if (mprotect(base_ + page_, page_, PROT_NONE) != 0) {
            munmap(base_, 2 * page_);
            base_ = nullptr;
        }
    }
    ~GuardedBuffer() {
        if (base_) munmap(base_, 2 * page_);
    }
    GuardedBuffer(const GuardedBuffer&) = delete;
    GuardedBuffer& operator=(const GuardedBuffer&) = delete;

    bool ok() const { return base_ != nullptr; }
    char* data() { return base_ + page_ - kBirthdateBufferSize; }

    // Fills all 40 characters; the text is not terminated unless it says so.
    void Fill(std::string_view bytes, char padding) {
        std::memset(data(), padding, kBirthdateBufferSize);
        std::memcpy(data(), bytes.data(), std::min(bytes.size(), kBirthdateBufferSize));
    }

    BirthDate Parse() {
        return ParseBirthdate(*reinterpret_cast<const char(*)[kBirthdateBufferSize]>(data()));
    }

  private:
    std::size_t page_ = 0;
    char* base_ = nullptr;
};

BirthDate Parse(std::string_view text) {
    BirthdateBuffer buffer{};
    std::memcpy(buffer, text.data(), std::min(text.size(), kBirthdateBufferSize - 1));
    return ParseBirthdate(buffer);
}

void ExpectInTableRange(const BirthDate& d, std::string_view what) {
    EXPECT_GE(d.Month, 1) << what;
    EXPECT_LE(d.Month, 12) << what;
    EXPECT_GE(d.Day, 1) << what;
    EXPECT_LE(d.Day, 31) << what;
    EXPECT_GE(d.Year, 1900) << what;
    EXPECT_LE(d.Year, 1999) << what;
}

struct Example {
    std::string_view text;
    BirthDate expected;
};

// Names the case by its text; gtest would otherwise print its raw bytes, padding included.
void PrintTo(const Example& e, std::ostream* os) {
    *os << e.text;
}

class ParseExample : public testing::TestWithParam<Example> {};

TEST_P(ParseExample, GivesMonthDayAndFullYear) {
    EXPECT_EQ(Parse(GetParam().text), GetParam().expected) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseExample,
    testing::Values(Example{"05/21/94", {5, 21, 1994}}, Example{"5/21/1994", {5, 21, 1994}},
                    Example{" 05/ 21/ 94", {5, 21, 1994}}, Example{"05 /21/94", {5, 21, 1994}},
                    Example{"05 / 21 / 94 ", {5, 21, 1994}},
                    Example{"\t05/\n21/\r\v\f94", {5, 21, 1994}},
                    Example{"1 2/21/94", {1, 21, 1994}}, Example{"1/1/1", {1, 1, 1901}},
                    Example{"12/31/99", {12, 31, 1999}}, Example{"1/1/1901", {1, 1, 1901}},
                    Example{"12/31/1999", {12, 31, 1999}}, Example{"0005/0021/0094", {5, 21, 1994}},
                    Example{"02/29/96", {2, 29, 1996}}, Example{"5/1/94", {5, 1, 1994}},
                    Example{"05/21/19 94", {5, 21, 1919}}, Example{"+5/ +21/+94", {5, 21, 1994}}));

TEST(ParseBirthdate, ReadsTheWholeBufferWhenItIsFull) {
    // 39 characters: the year is the last one before the NUL.
    const std::string text = "05/21/" + std::string(32, ' ') + "9";
    ASSERT_EQ(text.size(), kBirthdateBufferSize - 1);
    EXPECT_EQ(Parse(text), (BirthDate{5, 21, 1909}));
}

TEST(ParseBirthdate, IgnoresWhatFollowsTheNul) {
    EXPECT_EQ(Parse(std::string_view("05/21/94\0/13/45/67", 18)), (BirthDate{5, 21, 1994}));
    // The text ends before its year: what the year becomes is the parse's own affair.
    const BirthDate cut = Parse(std::string_view("05/21\0/94", 9));
    EXPECT_EQ(cut.Month, 5);
    EXPECT_EQ(cut.Day, 21);
    ExpectInTableRange(cut, "cut before the year");
}

TEST(ParseBirthdate, StopsAtTheEndOfAFortyCharacterBufferWithoutNul) {
    GuardedBuffer guarded;
    ASSERT_TRUE(guarded.ok());
    guarded.Fill("05/21/", '7');  // 34 sevens run up to the guard page
    const BirthDate d = guarded.Parse();
    EXPECT_EQ(d.Month, 5);
    EXPECT_EQ(d.Day, 21);
    ExpectInTableRange(d, "year of 34 digits");
}

// Texts that never pass the entry rules still give a date the derivations can use.
class ParseUnchecked : public testing::TestWithParam<std::string_view> {};

TEST_P(ParseUnchecked, StaysWithinTheTables) {
    GuardedBuffer guarded;
    ASSERT_TRUE(guarded.ok());
    for (char padding : {'\0', ' ', '9', '/', '-'}) {
        guarded.Fill(GetParam(), padding);
        ExpectInTableRange(guarded.Parse(), GetParam());
    }
    ExpectInTableRange(Parse(GetParam()), GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseUnchecked,
    testing::Values("", "/", "//", "///", "05", "05/21", "05/21/94/12", "no slash at all", "0/0/0",
                    "00/00/00", "13/32/2000", "99/99/99", "-5/-21/-94", "+13/+32/+94", "-1/-1/-1",
                    "-0/-0/-0", "+/-/+", "65537/65537/65537", "4294967297/4294967297/4294967297",
                    "99999999999999999999/9999999999999/999999",
                    "-9999999999999999999/-999999999999/-99999", "05/21/1900", "05/21/100",
                    "05/21/2000", "05/21/65630", "\xff\xfe/\x80/\x90", "May 21 94", "05-21-94",
                    "2/31/95", "1 2 3/4 5 6/7 8 9", "\t\n\v\f\r /\t\n\v\f\r /\t\n\v\f\r "));

TEST(ParseBirthdate, ArbitraryBytesStayWithinTheTables) {
    GuardedBuffer guarded;
    ASSERT_TRUE(guarded.ok());
    std::mt19937 random(20240521);
    // Bytes drawn mostly from the characters the parse cares about, sometimes from anywhere.
    const std::string_view interesting = "0123456789/+- \t\n\v\f\r";
    std::uniform_int_distribution<int> anyByte(1, 255);
    std::uniform_int_distribution<std::size_t> pick(0, interesting.size() - 1);
    std::uniform_int_distribution<int> coin(0, 3);
    std::string bytes(kBirthdateBufferSize, ' ');
    for (int round = 0; round < 20000; ++round) {
        for (char& c : bytes) {
            c = coin(random) == 0 ? static_cast<char>(anyByte(random)) : interesting[pick(random)];
        }
        guarded.Fill(bytes, ' ');
        const BirthDate d = guarded.Parse();
        ASSERT_GE(d.Month, 1) << bytes;
        ASSERT_LE(d.Month, 12) << bytes;
        ASSERT_GE(d.Day, 1) << bytes;
        ASSERT_LE(d.Day, 31) << bytes;
        ASSERT_GE(d.Year, 1900) << bytes;
        ASSERT_LE(d.Year, 1999) << bytes;
    }
}

}  // namespace
