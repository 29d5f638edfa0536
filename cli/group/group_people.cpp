#include "cli/group/group_people.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "cli/streams/line_source.h"
#include "cli/streams/progress.h"
#include "cli/text/birthdate_text.h"
#include "cli/text/header_hint.h"
#include "cli/text/plain_line.h"
#include "cli/text/shown_text.h"
#include "cli/text/two_digit_year.h"
#include "reading/csv_record.h"
#include "reading/date_rules.h"
#include "reading/utf8.h"

namespace {

constexpr std::size_t kBlockSize = 1 << 22;

// The most people a file's size makes room for beforehand: the people of a file of a few
// hundred megabytes; a larger group grows as it is read.
constexpr std::size_t kMostReserved = 1 << 24;

// Between a person's name and their birthdate, which ')' closes.
constexpr std::string_view kOpen = " (";

// One line's person, or why it is none.
class LineReader {
  public:
    LineReader(const GroupInput& input, GroupPeople& people, GroupBuilder& dates,
               BadLineReport& report, Progress& progress)
        : input_(input),
          people_(people),
          dates_(dates),
          report_(report),
          progress_(progress),
          yearNote_(input.years) {}

    // What LineSource gives: a line that goes on with the next chunk is put together here, up
    // to kLongestGroupLine bytes; a longer one is told at once and the rest of it passed over.
    void LinePiece(std::string_view piece) {
        if (tooLong_) return;
        if (piece.size() > kLongestGroupLine - partial_.size()) return TooLong();
        partial_.append(piece);
    }
    bool LineEnd(std::string_view last, std::size_t readable) {
        if (!tooLong_ && last.size() > kLongestGroupLine - partial_.size()) TooLong();
        if (tooLong_) {
            tooLong_ = false;
        } else if (partial_.empty()) {
            Take(last, readable);
        } else {
            partial_.append(last);
            Take(partial_, partial_.size());
            partial_.clear();
        }
        return true;
    }
    void HeaderLine() { ++number_; }
    bool BeforeRead(bool) {
        progress_.Count(people_.Size(), "people read");
        return true;
    }

  private:
    void TooLong() {
        static const std::string reason =
            "the line is longer than " + std::to_string(kLongestGroupLine) + " bytes";
        report_.Bad(++number_, {}, reason);
        partial_.clear();
        tooLong_ = true;
    }

    // `readable` is how many bytes from the line's start may be read.
    void Take(std::string_view line, std::size_t readable) {
        ++number_;
        if (TakePlain(line, readable)) return;
        if (line.find_first_not_of(" \t") == std::string_view::npos) return;
        CsvPair fields;
        std::string_view csvReason;
        if (!csv_.Split(line, fields, csvReason)) return Bad(line, {}, csvReason);
        if (fields.first.empty()) return Bad(line, {}, "the name is empty");
        if (!IsUtf8(fields.first)) return Bad(line, fields.first, "the name is not valid UTF-8");
        yearNote_.Tell(fields.second);
        BirthDate date;
        if (!ReadCommandLineBirthdate(fields.second, input_.years, date, reason_)) {
            return Bad(line, fields.first, BirthdateReason(fields.second));
        }
        people_.Add(fields.first, fields.second);
        dates_.Add(date);
    }

    // `line` is no person, for `reason`; the first line may be a header that --header would
    // have passed over.
    void Bad(std::string_view line, std::string_view name, std::string_view reason) {
        if (number_ == 1 && LooksLikeHeader(line)) [[unlikely]]
            return report_.Bad(number_, name, std::string(reason) + std::string(kHeaderHint));
        report_.Bad(number_, name, reason);
    }

    // The usual line, a name of printable ASCII and a month/day/year date that the rules
    // accept, read in one pass; false for any other, which the full way reads and words.
    bool TakePlain(std::string_view line, std::size_t readable) {
        PlainLine plain;
        if (!ReadPlainLine(line, readable, plain, false) || plain.fields != 2 ||
            plain.ownText.empty() || !plain.partnerDate) {
            return false;
        }
        BirthDate date;
        if (DateNumbersFault(plain.partner, input_.years, &date).rule != DateFault::Rule::None)
            return false;
        if (plain.partner.twoDigitYear && yearNote_.Pending()) [[unlikely]]
            yearNote_.Tell(plain.partnerText);
        people_.AddPrintable(plain.ownText, plain.partnerText);
        dates_.Add(date);
        return true;
    }

    // "birthdate '02/29/93': no such date: 1993 is not a leap year", the text shown as one
    // rejected reading shows it.
    std::string BirthdateReason(std::string_view typed) const {
        constexpr std::string_view kProgram = "pairlore-cli: ";
        const std::string message = RejectionMessage({typed, reason_});
        return "birthdate " + message.substr(kProgram.size());
    }

    const GroupInput& input_;
    GroupPeople& people_;
    GroupBuilder& dates_;
    BadLineReport& report_;
    Progress& progress_;
    std::string partial_;   // a line that goes on in the next chunk
    bool tooLong_ = false;  // the line so far is longer than any person's, and told
    CsvPairReader csv_;
    std::string reason_;
    std::uint64_t number_ = 0;
    TwoDigitYearNote yearNote_;  // told of the first two-digit year under the wide years
};

}  // namespace

void GroupPeople::Add(std::string_view name, std::string_view birthdate) {
    if (ShowsAsItIs(name, ShownForm::kUtf8) && ShowsAsItIs(birthdate, ShownForm::kUtf8)) {
        return AddPrintable(name, birthdate);
    }
    ShownTexts& shown = shownApart_[static_cast<std::uint32_t>(people_.size())];
    AppendShownText(name, ShownForm::kUtf8, shown.text);
    shown.nameLength = shown.text.size();
    shown.text += kOpen;
    AppendShownText(birthdate, ShownForm::kUtf8, shown.text);
    shown.text += ')';
    AddPrintable(name, birthdate);
    people_.back().birthdateLength |= kShownApart;
}

void GroupPeople::AddPrintable(std::string_view name, std::string_view birthdate) {
    const std::size_t size = name.size() + kOpen.size() + birthdate.size() + 1;
    if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < size) {
        blocks_.emplace_back().reserve(std::max(kBlockSize, size));
    }
    std::string& block = blocks_.back();
    people_.push_back(
        {static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(block.size()),
         static_cast<std::uint32_t>(name.size()), static_cast<std::uint32_t>(birthdate.size())});
    block.append(name);
    block.append(kOpen);
    block.append(birthdate);
    block += ')';
}

std::string_view GroupPeople::Name(std::uint32_t person) const {
    const Person& p = people_[person];
    return std::string_view(blocks_[p.block]).substr(p.at, p.nameLength);
}

std::string_view GroupPeople::Birthdate(std::uint32_t person) const {
    const Person& p = people_[person];
    return std::string_view(blocks_[p.block])
        .substr(p.at + p.nameLength + kOpen.size(), BirthdateLength(p));
}

std::string_view GroupPeople::Shown(std::uint32_t person) const {
    const Person& p = people_[person];
    if ((p.birthdateLength & kShownApart) != 0) [[unlikely]]
        return shownApart_.at(person).text;
    return std::string_view(blocks_[p.block])
        .substr(p.at, p.nameLength + kOpen.size() + BirthdateLength(p) + 1);
}

std::string_view GroupPeople::ShownName(std::uint32_t person) const {
    const Person& p = people_[person];
    if ((p.birthdateLength & kShownApart) != 0) [[unlikely]] {
        const ShownTexts& shown = shownApart_.at(person);
        return std::string_view(shown.text).substr(0, shown.nameLength);
    }
    return Name(person);
}

bool ReadGroupPeople(int fd, std::string_view inputName, const GroupInput& input,
                     GroupPeople& people, GroupBuilder& dates, BadLineReport& report,
                     Progress& progress) {
    LineReader lines(input, people, dates, report, progress);
    // A file's size tells about how many people it holds: a line of a short name and a date
    // takes some sixteen bytes.
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        // Bounded before it is narrowed: a file's size may be more than a size_t holds.
        const auto estimate = static_cast<std::size_t>(
            std::min<std::int64_t>(status.st_size / 16, std::int64_t{kMostReserved}));
        people.Reserve(estimate);
        dates.Reserve(estimate);
    }
    LineSource source(input.header);
    return source.Read(fd, inputName, lines) == LinesRead::Ended;
}
