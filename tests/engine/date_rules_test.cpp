// What the entry dialogs accept when OK is pressed, and the message for each rejection.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "reading/date_rules.h"
#include "reading/full_reading.h"

namespace {

using namespace std::string_literals;

constexpr auto kAccepted = EntryCheck::Accepted;
constexpr auto kIncorrect = EntryCheck::OwnIncorrect;
constexpr auto kRange = EntryCheck::YearOutOfRange;

struct OneText {
    std::string text;
    EntryCheck expected;
};

std::ostream& operator<<(std::ostream& os, const OneText& c) {
    os << '"';
    for (unsigned char ch : c.text) {
        if (ch >= 32 && ch < 127) {
            os << ch;
        } else {
            os << "\\x" << std::hex << int{ch} << std::dec;
        }
    }
    return os << '"';
}

// The partner's verdict on a text is the own one, with the partner's incorrect-entry message.
EntryCheck AsPartner(EntryCheck own) {
    return own == kIncorrect ? EntryCheck::PartnerIncorrect : own;
}

class DateRules : public testing::TestWithParam<OneText> {};

TEST_P(DateRules, AsTheOwnDate) {
    EXPECT_EQ(CheckBirthdates(GetParam().text, "05/21/94"), GetParam().expected);
}

TEST_P(DateRules, AsThePartnersDate) {
    EXPECT_EQ(CheckBirthdates("05/21/94", GetParam().text), AsPartner(GetParam().expected));
}

TEST_P(DateRules, AloneWithTheGivenIncorrectVerdict) {
    EXPECT_EQ(PartnerCheck(CheckBirthdate(GetParam().text)), AsPartner(GetParam().expected));
}

TEST_P(DateRules, AWholeReadingChecksTheSame) {
    EXPECT_EQ(ReadBirthdates(GetParam().text, "05/21/94").check, GetParam().expected);
    EXPECT_EQ(ReadBirthdates("05/21/94", GetParam().text).check, AsPartner(GetParam().expected));
}

const std::string k39 = "05/21/94" + std::string(31, ' ');
const std::string k40 = "05/21/94" + std::string(32, ' ');

INSTANTIATE_TEST_SUITE_P(
    Accepted, DateRules,
    testing::Values(OneText{"05/21/94", kAccepted}, OneText{"5/21/94", kAccepted},
                    OneText{"05/21/1994", kAccepted}, OneText{" 05/21/94", kAccepted},
                    OneText{"05/21/94 ", kAccepted}, OneText{"  05/21/94  ", kAccepted},
                    OneText{"05 /21 /94", kAccepted}, OneText{"05/ 21/ 94", kAccepted},
                    OneText{"\t05/\n21/\v94\f\r", kAccepted}, OneText{"1/1/1", kAccepted},
                    OneText{"12/31/99", kAccepted}, OneText{"1/1/1901", kAccepted},
                    OneText{"12/31/1999", kAccepted}, OneText{"01/01/00001", kAccepted},
                    OneText{"1/1/099", kAccepted}, OneText{"02/29/92", kAccepted},
                    OneText{"02/29/1904", kAccepted}, OneText{"02/29/96", kAccepted},
                    OneText{"02/28/93", kAccepted}, OneText{"1 2/21/94", kAccepted},
                    OneText{"05/2 1/94", kAccepted}, OneText{"05/21/9 4", kAccepted},
                    OneText{"04/30/94", kAccepted}, OneText{"0000000005/21/94", kAccepted},
                    OneText{"1/2/94", kAccepted}, OneText{"1/12/94", kAccepted},
                    OneText{"12/1/1999", kAccepted}, OneText{"1/2/0094", kAccepted},
                    OneText{k39, kAccepted}));

INSTANTIATE_TEST_SUITE_P(
    YearRange, DateRules,
    testing::Values(
        OneText{"05/21/1900", kRange}, OneText{"05/21/100", kRange}, OneText{"9/9/2000", kRange},
        OneText{"1/1/1900", kRange}, OneText{"05/21/2000", kRange}, OneText{"05/21/1234", kRange},
        OneText{"05/21/65537", kRange}, OneText{"05/21/65630", kRange},
        OneText{"05/21/4294967390", kRange}, OneText{"05/21/18446744073709551710", kRange},
        OneText{"05/21/" + std::string(30, '9'), kRange},
        OneText{"05/21/1" + std::string(29, '0'), kRange}, OneText{"13/01/2005", kRange},
        OneText{"00/00/2000", kRange}, OneText{"02/30/1900", kRange}, OneText{"99/99/100", kRange},
        OneText{"05/21/ 2000 ", kRange}));

INSTANTIATE_TEST_SUITE_P(
    Calendar, DateRules,
    testing::Values(OneText{"05/21/00", kIncorrect}, OneText{"05/21/0", kIncorrect},
                    OneText{"05/21/", kIncorrect}, OneText{"05/21/   ", kIncorrect},
                    OneText{"02/29/93", kIncorrect}, OneText{"02/29/1901", kIncorrect},
                    OneText{"02/30/92", kIncorrect}, OneText{"04/31/94", kIncorrect},
                    OneText{"06/31/94", kIncorrect}, OneText{"09/31/94", kIncorrect},
                    OneText{"11/31/94", kIncorrect}, OneText{"01/32/94", kIncorrect},
                    OneText{"13/01/94", kIncorrect}, OneText{"00/10/94", kIncorrect},
                    OneText{"05/00/94", kIncorrect}, OneText{"05//94", kIncorrect},
                    OneText{"1/2/0000", kIncorrect}, OneText{"1/123/94", kIncorrect},
                    OneText{"123/1/94", kIncorrect}, OneText{"2/30/1904", kIncorrect},
                    OneText{"/21/94", kIncorrect}, OneText{"//", kIncorrect},
                    OneText{"65537/21/94", kIncorrect}, OneText{"05/65537/94", kIncorrect},
                    OneText{"4294967297/21/94", kIncorrect},
                    OneText{"18446744073709551617/21/94", kIncorrect},
                    OneText{"05/18446744073709551637/94", kIncorrect},
                    OneText{std::string(29, '0') + "1/21/94", kAccepted},
                    OneText{"1" + std::string(29, '0') + "/21/94", kIncorrect},
                    OneText{"05/1" + std::string(29, '0') + "/94", kIncorrect}));

INSTANTIATE_TEST_SUITE_P(
    Characters, DateRules,
    testing::Values(OneText{"05-21-94", kIncorrect}, OneText{"05.21.94", kIncorrect},
                    OneText{"May 21 94", kIncorrect}, OneText{"05/May/94", kIncorrect},
                    OneText{"05/21", kIncorrect}, OneText{"05/21/94/", kIncorrect},
                    OneText{"05/21/94/12", kIncorrect}, OneText{"052194", kIncorrect},
                    OneText{"+5/21/94", kIncorrect}, OneText{"-5/21/94", kIncorrect},
                    OneText{"05/+21/94", kIncorrect}, OneText{"05/21/+94", kIncorrect},
                    OneText{"05/21/94a", kIncorrect}, OneText{"05/21/94.", kIncorrect},
                    OneText{"0x5/21/94", kIncorrect}, OneText{" ", kIncorrect},
                    OneText{"\t", kIncorrect}, OneText{"/", kIncorrect},
                    OneText{"05/21/9\xe9", kIncorrect},
                    OneText{"\xc3\xa9"
                            "05/21/94",
                            kIncorrect},
                    OneText{"05/2\x80/94", kIncorrect}, OneText{"05/21/94\xff", kIncorrect},
                    OneText{"05/21/94\xa0", kIncorrect}, OneText{"05\0/21/94"s, kIncorrect},
                    OneText{"05/21/94\0"s, kIncorrect},
                    OneText{"05/21/1\0"
                            "994"s,
                            kIncorrect},
                    OneText{"2000/21/94x", kIncorrect}, OneText{"13/01/2005x", kIncorrect},
                    OneText{"05/21/2000/", kIncorrect}, OneText{k40, kIncorrect},
                    OneText{"05/21/94" + std::string(100, ' '), kIncorrect},
                    OneText{std::string(40, '1'), kIncorrect},
                    OneText{"05/21/" + std::string(34, '9'), kIncorrect}));

struct TwoTexts {
    std::string own;
    std::string partner;
    EntryCheck expected;
};

// Names the case by its texts; gtest would otherwise print its raw bytes, padding included.
void PrintTo(const TwoTexts& t, std::ostream* os) {
    *os << t.own << " / " << t.partner;
}

class EntryOrder : public testing::TestWithParam<TwoTexts> {};

TEST_P(EntryOrder, FirstRejectionWins) {
    EXPECT_EQ(CheckBirthdates(GetParam().own, GetParam().partner), GetParam().expected)
        << '"' << GetParam().own << "\" / \"" << GetParam().partner << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntryOrder,
    testing::Values(TwoTexts{"", "05/21/94", EntryCheck::BothFieldsRequired},
                    TwoTexts{"05/21/94", "", EntryCheck::BothFieldsRequired},
                    TwoTexts{"", "", EntryCheck::BothFieldsRequired},
                    TwoTexts{"", "May 21", EntryCheck::BothFieldsRequired},
                    TwoTexts{"13/01/2005", "", EntryCheck::BothFieldsRequired},
                    TwoTexts{"", "05/21/2000", EntryCheck::BothFieldsRequired},
                    TwoTexts{" ", "05/21/94", EntryCheck::OwnIncorrect},
                    TwoTexts{"05/21/94", " ", EntryCheck::PartnerIncorrect},
                    TwoTexts{"May 21", "June 3", EntryCheck::OwnIncorrect},
                    TwoTexts{"May 21", "05/21/2000", EntryCheck::OwnIncorrect},
                    TwoTexts{"05/21/2000", "June 3", EntryCheck::YearOutOfRange},
                    TwoTexts{"05/21/94", "June 3", EntryCheck::PartnerIncorrect},
                    TwoTexts{"05/21/94", "05/21/2000", EntryCheck::YearOutOfRange},
                    TwoTexts{"05/21/94", "13/01/2005", EntryCheck::YearOutOfRange},
                    TwoTexts{"02/29/93", "02/29/92", EntryCheck::OwnIncorrect},
                    TwoTexts{"02/29/92", "02/29/93", EntryCheck::PartnerIncorrect},
                    TwoTexts{k40, "05/21/94", EntryCheck::OwnIncorrect},
                    TwoTexts{"05/21/94", k40, EntryCheck::PartnerIncorrect},
                    TwoTexts{k39, k39, EntryCheck::Accepted},
                    TwoTexts{"1/1/1", "12/31/1999", EntryCheck::Accepted}));

struct Message {
    EntryCheck check;
    std::string_view text;
};

void PrintTo(const Message& m, std::ostream* os) {
    *os << m.text;
}

class EntryMessages : public testing::TestWithParam<Message> {};

TEST_P(EntryMessages, ExactText) {
    EXPECT_EQ(EntryMessage(GetParam().check), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Every, EntryMessages,
    testing::Values(Message{EntryCheck::Accepted, ""},
                    Message{EntryCheck::BothFieldsRequired, "Both fields must be filled in"},
                    Message{EntryCheck::OwnIncorrect, "Your Birthdate Entry is incorrect"},
                    Message{EntryCheck::PartnerIncorrect, "His/Her Birthdate Entry is incorrect"},
                    Message{EntryCheck::YearOutOfRange,
                            "Specify a date that falls between the years 1901 and 1999"}));

}  // namespace
