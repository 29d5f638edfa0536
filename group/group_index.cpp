#include "group/group_index.h"

#include <algorithm>

#include "reading/date_index.h"
#include "reading/person_signs.h"

namespace {

constexpr std::uint32_t kNone = ~std::uint32_t{0};

BirthDate DateAt(std::size_t index) {
    BirthDate date;
    date.Day = static_cast<std::int16_t>(index % kIndexedDays + 1);
    index /= kIndexedDays;
    date.Month = static_cast<std::int16_t>(index % kIndexedMonths + 1);
    date.Year = static_cast<std::int16_t>(index / kIndexedMonths + kFirstTableYear);
    return date;
}

// Days since 1900-01-01 in the proleptic Gregorian calendar.
std::int32_t DaySerial(const BirthDate& date) {
    const int y = date.Year - (date.Month <= 2 ? 1 : 0);
    const int era = y / 400;
    const int yearOfEra = y - era * 400;
    const int monthFromMarch = (date.Month + 9) % 12;
    const int dayOfYear = (153 * monthFromMarch + 2) / 5 + date.Day - 1;
    const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    constexpr int kDaysTo1900 = 693901;  // from 0000-03-01 to 1900-01-01
    return era * 146097 + dayOfEra - kDaysTo1900;
}

}  // namespace

void GroupBuilder::Add(const BirthDate& date) {
    dateOfPerson_.push_back(static_cast<std::uint32_t>(DateIndex(date)));
}

GroupIndex GroupBuilder::Build() && {
    GroupIndex group;
    std::vector<std::uint32_t> count(kDateIndexCount, 0);
    for (const std::uint32_t index : dateOfPerson_)
        ++count[index];
    std::vector<std::uint32_t> slotOf(kDateIndexCount, kNone);
    std::vector<std::uint32_t> keyOfIndex(kScoreKeyCount, kNone);
    std::uint32_t first = 0;
    for (std::size_t index = 0; index < kDateIndexCount; ++index) {
        if (count[index] == 0) continue;
        GroupIndex::Date date;
        date.date = DateAt(index);
        date.day = DaySerial(date.date);
        const ScoreKey key = ScoreKeyOf(DerivePersonSigns(date.date));
        std::uint32_t& keySlot = keyOfIndex[ScoreKeyIndex(key)];
        if (keySlot == kNone) {
            keySlot = static_cast<std::uint32_t>(group.keys_.size());
            group.keys_.push_back(key);
            group.partners_.push_back(PartnerIndexOf(key));
        }
        date.key = keySlot;
        date.first = first;
        date.people = count[index];
        first += count[index];
        slotOf[index] = static_cast<std::uint32_t>(group.dates_.size());
        group.dates_.push_back(date);
    }
    // People by date, in the order added: a counting sort.
    group.peopleByDate_.resize(dateOfPerson_.size());
    std::vector<std::uint32_t> next(group.dates_.size());
    for (std::size_t i = 0; i < group.dates_.size(); ++i)
        next[i] = group.dates_[i].first;
    for (std::size_t person = 0; person < dateOfPerson_.size(); ++person) {
        std::uint32_t& index = dateOfPerson_[person];
        index = slotOf[index];
        group.peopleByDate_[next[index]++] = static_cast<std::uint32_t>(person);
    }
    group.dateSlotOf_ = std::move(dateOfPerson_);
    // Dates by key, in order.
    const std::size_t keys = group.keys_.size();
    group.keyFirstDate_.assign(keys + 1, 0);
    group.keyPeople_.assign(keys, 0);
    for (const GroupIndex::Date& date : group.dates_) {
        ++group.keyFirstDate_[date.key + 1];
        group.keyPeople_[date.key] += date.people;
    }
    for (std::size_t k = 0; k < keys; ++k) {
        group.keyCounts_.push_back(group.keyPeople_[k] | std::uint64_t{group.keyFirstDate_[k + 1]}
                                                             << 32);
    }
    for (std::size_t k = 0; k < keys; ++k)
        group.keyFirstDate_[k + 1] += group.keyFirstDate_[k];
    group.datesByKey_.resize(group.dates_.size());
    std::vector<std::uint32_t> at(group.keyFirstDate_.begin(), group.keyFirstDate_.end() - 1);
    for (std::size_t slot = 0; slot < group.dates_.size(); ++slot)
        group.datesByKey_[at[group.dates_[slot].key]++] = static_cast<std::uint32_t>(slot);
    return group;
}

void GroupIndex::ScoresOfKey(std::uint32_t key, std::vector<std::int8_t>& row) const {
    const PartnerScorer scorer(keys_[key]);
    row.resize(keys_.size());
    for (std::size_t k = 0; k < keys_.size(); ++k)
        row[k] = static_cast<std::int8_t>(scorer.ScoreWith(partners_[k]));
}

// Counted by the cells of the rules' values first, which the scores then gather up.
LevelTotals GroupIndex::TotalsOfKey(const PartnerScorer& scorer,
                                    std::vector<std::uint8_t>* levels) const {
    // People in the low half of each count, dates in the high half: one sum for both.
    std::array<std::uint64_t, PartnerScorer::kCellCount> counts{};
    std::array<std::uint8_t, PartnerScorer::kCellCount> levelOfCell{};
    for (std::size_t cell = 0; cell < PartnerScorer::kCellCount; ++cell)
        levelOfCell[cell] = static_cast<std::uint8_t>(kMaxScore - scorer.ScoreOfCell(cell));
    // Plain pointers, so that the bytes stored do not make the compiler read the vectors again.
    const std::size_t count = keys_.size();
    const PartnerIndex* partners = partners_.data();
    const std::uint64_t* keyCounts = keyCounts_.data();
    std::uint8_t* level = nullptr;
    if (levels != nullptr) {
        levels->resize(count);
        level = levels->data();
    }
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t cell = scorer.CellWith(partners[k]);
        counts[cell] += keyCounts[k];
        if (level != nullptr) level[k] = levelOfCell[cell];
    }
    LevelTotals totals;
    for (std::size_t cell = 0; cell < PartnerScorer::kCellCount; ++cell) {
        totals.people[levelOfCell[cell]] += counts[cell] & 0xffffffffu;
        totals.dates[levelOfCell[cell]] += counts[cell] >> 32;
    }
    return totals;
}
