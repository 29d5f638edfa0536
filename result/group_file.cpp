#include "result/group_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "reading/date_reasons.h"
#include "reading/date_rules.h"
#include "reading/utf8.h"

namespace {

constexpr std::string_view kForms =
    "write month/day/year, as in 05/21/94, or year-month-day, as in 1994-05-21";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

bool GroupFileReader::Open(const std::string& path, YearRange years, std::string& reason) {
    file_.open(path, std::ios::binary);
    if (!file_) {
        reason = std::strerror(errno);
        return false;
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    size_ = error ? 0 : size;
    years_ = years;
    return true;
}

bool GroupFileReader::ReadSome(std::size_t lines) {
    for (std::size_t i = 0; i < lines; ++i) {
        if (!std::getline(file_, line_)) {
            if (file_.bad()) failure_ = "the file could not be read to its end";
            return false;
        }
        ++number_;
        read_ += line_.size() + 1;
        std::string_view line = line_;
        if (number_ == 1 && line.starts_with(kByteOrderMark))
            line.remove_prefix(kByteOrderMark.size());
        if (line.ends_with('\r')) line.remove_suffix(1);
        Take(line);
    }
    return true;
}

double GroupFileReader::Done() const {
    if (size_ == 0) return 1;
    return std::min(1.0, static_cast<double>(read_) / static_cast<double>(size_));
}

void GroupFileReader::Take(std::string_view line) {
    if (line.find_first_not_of(" \t") == std::string_view::npos) return;
    if (line.size() > kLongestGroupFileLine) {
        return Bad("the line is longer than " + std::to_string(kLongestGroupFileLine) + " bytes");
    }
    CsvPair fields;
    std::string_view csvReason;
    if (!csv_.Split(line, fields, csvReason)) return Bad(std::string(csvReason));
    if (fields.first.empty()) return Bad("the name is empty");
    if (!IsUtf8(fields.first)) return Bad("the name is not valid UTF-8");
    BirthDate date;
    const DateFault fault =
        CheckBirthdate(fields.second, &date, years_, DateForms::MonthDayYearOrIso);
    if (fault.rule != DateFault::Rule::None) {
        // A first line whose birthdate is none names the fields.
        if (number_ == 1 && people_.empty()) return;
        return Bad(
            "birthdate '" + std::string(fields.second) + "': " + FaultReason(fault, years_, kForms),
            fields.first);
    }
    people_.push_back({std::string(fields.first), std::string(fields.second)});
    dates_.Add(date);
}
