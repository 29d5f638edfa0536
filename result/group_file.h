#pragma once
// A group file read for the desktop: one person a line, "name,birthdate" as CSV writes it, with
// or without a header line, read as `pairlore-cli --group` reads its people (month/day/year or
// year-month-day, in the years in use). The file is read a part at a time, so that a window can
// show how far it has come and stop when asked.

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "group/group_index.h"
#include "reading/csv_record.h"
#include "reading/year_range.h"

struct GroupFilePerson {
    std::string name;
    std::string birthdate;  // as written
};

// A line that is no person, by its number in the file (from 1), the person it names when its
// birthdate is rejected, and why.
struct BadGroupLine {
    std::uint64_t line = 0;
    std::string name;
    std::string reason;
};

// The longest line a person takes, as the command line's.
inline constexpr std::size_t kLongestGroupFileLine = 1 << 16;

class GroupFileReader {
  public:
    // Opens `path` for reading; false, with the reason, when it cannot be read.
    bool Open(const std::string& path, YearRange years, std::string& reason);

    // Reads up to `lines` more lines; false once the file is read to its end or a read failed.
    bool ReadSome(std::size_t lines);
    // How much of the file is read, 0 to 1.
    double Done() const;
    // Empty when the file was read to its end; else why a read failed.
    const std::string& Failure() const { return failure_; }

    const std::vector<GroupFilePerson>& People() const { return people_; }
    const std::vector<BadGroupLine>& BadLines() const { return bad_; }
    // The people and their dates, for the group's index; takes them away.
    std::vector<GroupFilePerson> TakePeople() { return std::move(people_); }
    GroupBuilder TakeDates() { return std::move(dates_); }

  private:
    void Take(std::string_view line);
    void Bad(std::string reason, std::string_view name = {}) {
        bad_.push_back({number_, std::string(name), std::move(reason)});
    }

    std::ifstream file_;
    std::uint64_t size_ = 0;
    std::uint64_t read_ = 0;  // bytes, with the lines' ends
    YearRange years_ = kDefaultYears;
    std::uint64_t number_ = 0;
    std::string line_;
    CsvPairReader csv_;
    std::vector<GroupFilePerson> people_;
    std::vector<BadGroupLine> bad_;
    GroupBuilder dates_;
    std::string failure_;
};
