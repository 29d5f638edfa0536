#pragma once
// A group of people by their birthdates alone, arranged so that work is done once for each
// distinct date or each distinct score key rather than for each person or pair. People are
// numbered from 0 in the order they were added. Nothing of the size people x people is kept.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "reading/birth_date.h"
#include "reading/partner_scorer.h"
#include "reading/score_scale.h"

class GroupIndex;

// How many people and how many dates of a group give each score with one key, index
// kMaxScore - score (the highest first).
struct LevelTotals {
    std::array<std::uint64_t, kScoreCount> people{};
    std::array<std::uint64_t, kScoreCount> dates{};
};

// Collects the people's dates, four bytes each; fewer than 2^32 people.
class GroupBuilder {
  public:
    // A date the entry rules accepted.
    void Add(const BirthDate& date);
    // Room for about `people` more, so that growing copies nothing on the way.
    void Reserve(std::size_t people) { dateOfPerson_.reserve(dateOfPerson_.size() + people); }
    std::size_t Size() const { return dateOfPerson_.size(); }
    GroupIndex Build() &&;

  private:
    std::vector<std::uint32_t> dateOfPerson_;  // DateIndex
};

class GroupIndex {
  public:
    struct Date {
        BirthDate date;
        std::int32_t day = 0;     // days since 1900-01-01, for distances between dates
        std::uint32_t key = 0;    // into Keys()
        std::uint32_t first = 0;  // where its people start in the people by date
        std::uint32_t people = 0;
    };

    std::size_t PersonCount() const { return dateSlotOf_.size(); }
    // The distinct dates, in the order of the calendar.
    std::span<const Date> Dates() const { return dates_; }
    std::uint32_t DateSlotOf(std::uint32_t person) const { return dateSlotOf_[person]; }
    // The people born on a date, in the order they were added.
    std::span<const std::uint32_t> PeopleOn(const Date& date) const {
        return std::span(peopleByDate_).subspan(date.first, date.people);
    }
    // The distinct score keys, each with its dates (slots into Dates(), in order) and its
    // number of people.
    std::span<const ScoreKey> Keys() const { return keys_; }
    std::span<const std::uint32_t> DatesOfKey(std::uint32_t key) const {
        return std::span(datesByKey_)
            .subspan(keyFirstDate_[key], keyFirstDate_[key + 1] - keyFirstDate_[key]);
    }
    std::uint64_t PeopleOfKey(std::uint32_t key) const { return keyPeople_[key]; }
    const ScoreKey& KeyOf(std::uint32_t person) const {
        return keys_[dates_[dateSlotOf_[person]].key];
    }

    // The scores of one key with every key, in the order of Keys().
    void ScoresOfKey(std::uint32_t key, std::vector<std::int8_t>& row) const;
    // How many people and dates give each score with one key; with `levels`, also each key's
    // level (kMaxScore - score) in the order of Keys().
    LevelTotals TotalsOfKey(const PartnerScorer& scorer,
                            std::vector<std::uint8_t>* levels = nullptr) const;
    // The score of a key with one of Keys().
    PartnerIndex PartnerOf(std::uint32_t key) const { return partners_[key]; }

  private:
    friend class GroupBuilder;

    std::vector<Date> dates_;
    std::vector<std::uint32_t> dateSlotOf_;    // by person
    std::vector<std::uint32_t> peopleByDate_;  // people, grouped by date
    std::vector<ScoreKey> keys_;
    std::vector<PartnerIndex> partners_;  // by key
    std::vector<std::uint32_t> datesByKey_;
    std::vector<std::uint32_t> keyFirstDate_;  // one more than keys_
    std::vector<std::uint64_t> keyPeople_;
    std::vector<std::uint64_t> keyCounts_;  // people, and dates << 32
};
