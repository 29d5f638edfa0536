#include "group/group_matches.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "group/worker_threads.h"
#include "reading/score_scale.h"

namespace {

constexpr std::uint32_t kAnyLevel = kScoreCount;

// What KeyLevels::Walk weighs, in steps: a step is one look at a date's level while walking
// outward from a date, which a list of the level's dates is built to spare.
// Building a list looks at the level of every key, a quarter of a step each,
constexpr double kStepsPerKey = 0.25;
// marks and then takes each of the level's dates, a step each,
constexpr double kStepsPerListedDate = 1;
// and reads the marks a word of 64 dates at a time, a step each word.
constexpr double kDatesPerMarkWord = 64;

// What one key needs to find its dates' matches: its scores with every key, how many people
// and dates each level (score) holds, and, for a level of few dates, those dates in order. All
// its room is taken when it is made, so that finding the matches takes no memory.
class KeyLevels {
  public:
    explicit KeyLevels(const GroupIndex& group)
        : group_(group),
          levels_(group.Keys().size()),
          listed_(group.Dates().size()),
          marks_((group.Dates().size() + 63) / 64) {}

    void Start(std::uint32_t key) {
        totals_ = group_.TotalsOfKey(PartnerScorer(group_.Keys()[key]), &levels_);
        // Each date is of one level, so the levels' lists share out one list of every date.
        std::size_t at = 0;
        for (std::size_t level = 0; level < kScoreCount; ++level) {
            listAt_[level] = at;
            at += totals_.dates[level];
        }
        built_.fill(false);
    }

    std::size_t LevelOf(std::uint32_t slot) const { return KeyLevel(group_.Dates()[slot].key); }
    std::size_t KeyLevel(std::uint32_t key) const { return levels_[key]; }
    std::uint64_t People(std::size_t level) const { return totals_.people[level]; }
    // Whether to walk every date outward, passing over those of other levels, or to make a
    // list of the level's own dates first, which costs a look at every key: whichever is
    // expected to be cheaper for the key's `dates`, each needing `need` people.
    bool Walk(std::size_t level, std::uint64_t need, std::size_t dates) const {
        const auto levelDates = static_cast<double>(totals_.dates[level]);
        const auto allDates = static_cast<double>(group_.Dates().size());
        const double perDate = static_cast<double>(totals_.people[level]) / levelDates;
        const double datesNeeded = std::ceil(static_cast<double>(need) / perDate);
        // Walking, each date passes over about allDates / levelDates dates for each it takes.
        const double walk = static_cast<double>(dates) * datesNeeded * allDates / levelDates;
        const double list = static_cast<double>(group_.Keys().size()) * kStepsPerKey +
                            levelDates * kStepsPerListedDate + allDates / kDatesPerMarkWord;
        return walk <= list;
    }

    std::span<const std::uint32_t> DatesAt(std::size_t level) {
        if (!built_[level]) Build(level);
        return std::span(listed_).subspan(listAt_[level], totals_.dates[level]);
    }

  private:
    // The level's dates in order: marked in a bitmap by key, then read off it.
    void Build(std::size_t level) {
        std::fill(marks_.begin(), marks_.end(), 0);
        for (std::uint32_t other = 0; other < group_.Keys().size(); ++other) {
            if (KeyLevel(other) != level) continue;
            for (const std::uint32_t slot : group_.DatesOfKey(other))
                marks_[slot / 64] |= std::uint64_t{1} << (slot % 64);
        }
        std::uint32_t* list = listed_.data() + listAt_[level];
        for (std::size_t word = 0; word < marks_.size(); ++word) {
            for (std::uint64_t bits = marks_[word]; bits != 0; bits &= bits - 1)
                *list++ = static_cast<std::uint32_t>(word * 64 + std::countr_zero(bits));
        }
        built_[level] = true;
    }

    const GroupIndex& group_;
    std::vector<std::uint8_t> levels_;  // by key
    LevelTotals totals_;
    std::vector<std::uint32_t> listed_;
    std::array<std::size_t, kScoreCount> listAt_{};
    std::array<bool, kScoreCount> built_{};
    std::vector<std::uint64_t> marks_;
};

// The `need` people of one level nearest to a date, ties by the order added, taken from
// `slots` (dates in order) outward from the date's place; with a level to look for, the other
// dates are passed over.
class NearestPeople {
  public:
    NearestPeople(const GroupIndex& group, const KeyLevels& levels)
        : group_(group), levels_(levels) {}

    void Take(std::span<const std::uint32_t> slots, std::int32_t day, std::size_t onlyLevel,
              int score, std::uint64_t need, std::vector<GroupMatch>& out) {
        score_ = score;
        const auto dates = group_.Dates();
        const auto place = std::lower_bound(
            slots.begin(), slots.end(), day,
            [&](std::uint32_t slot, std::int32_t d) { return dates[slot].day < d; });
        std::int64_t low = (place - slots.begin()) - 1;
        std::size_t high = static_cast<std::size_t>(place - slots.begin());
        const auto wanted = [&](std::uint32_t slot) {
            return onlyLevel == kAnyLevel || levels_.LevelOf(slot) == onlyLevel;
        };
        constexpr std::int64_t kFar = std::numeric_limits<std::int64_t>::max();
        std::uint64_t taken = 0;
        while (taken < need) {
            while (low >= 0 && !wanted(slots[static_cast<std::size_t>(low)]))
                --low;
            while (high < slots.size() && !wanted(slots[high]))
                ++high;
            const std::int64_t before =
                low >= 0 ? day - dates[slots[static_cast<std::size_t>(low)]].day : kFar;
            const std::int64_t after = high < slots.size() ? dates[slots[high]].day - day : kFar;
            if (before == kFar && after == kFar) break;
            std::span<const std::uint32_t> a, b;
            if (before <= after) a = group_.PeopleOn(dates[slots[static_cast<std::size_t>(low--)]]);
            if (after <= before) b = group_.PeopleOn(dates[slots[high++]]);
            taken += Merge(a, b, need - taken, out);
        }
    }

  private:
    // The people of one or two dates as far away, by the order added.
    std::uint64_t Merge(std::span<const std::uint32_t> a, std::span<const std::uint32_t> b,
                        std::uint64_t room, std::vector<GroupMatch>& out) const {
        std::size_t i = 0, j = 0;
        std::uint64_t taken = 0;
        while (taken < room && (i < a.size() || j < b.size())) {
            const bool fromA = j == b.size() || (i < a.size() && a[i] < b[j]);
            out.push_back({fromA ? a[i++] : b[j++], score_});
            ++taken;
        }
        return taken;
    }

    const GroupIndex& group_;
    const KeyLevels& levels_;
    int score_ = 0;
};

std::vector<std::uint32_t> EveryDate(std::size_t count) {
    std::vector<std::uint32_t> slots(count);
    for (std::size_t i = 0; i < count; ++i)
        slots[i] = static_cast<std::uint32_t>(i);
    return slots;
}

}  // namespace

// What one thread needs to work out the matches of its keys, all made before it starts.
class GroupMatches::Worker {
  public:
    Worker(const GroupIndex& group, std::size_t kept) : levels(group), nearest(group, levels) {
        found.reserve(kept);
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    KeyLevels levels;
    NearestPeople nearest;
    std::vector<GroupMatch> found;
};

std::size_t GroupMatches::Kept(const GroupIndex& group, std::size_t perPerson) {
    const std::size_t people = group.PersonCount();
    return std::min<std::size_t>(std::min(perPerson, people) + 1, people);
}

GroupMatches::GroupMatches(const GroupIndex& group, std::size_t perPerson, std::size_t threads)
    : GroupMatches(group, perPerson, EveryDate(group.Dates().size()), threads) {}

GroupMatches::GroupMatches(const GroupIndex& group, std::size_t perPerson,
                           std::span<const std::uint32_t> slots, std::size_t threads)
    : group_(group),
      perPerson_(std::min<std::size_t>(perPerson, group.PersonCount())),
      kept_(Kept(group, perPerson)),
      placeOf_(group.Dates().size()),
      slotsByKey_(slots.begin(), slots.end()),
      everyDate_(EveryDate(group.Dates().size())) {
    const auto dates = group.Dates();
    for (std::size_t place = 0; place < slots.size(); ++place)
        placeOf_[slots[place]] = static_cast<std::uint32_t>(place);
    std::sort(slotsByKey_.begin(), slotsByKey_.end(), [dates](std::uint32_t a, std::uint32_t b) {
        return std::pair(dates[a].key, a) < std::pair(dates[b].key, b);
    });
    for (std::size_t at = 0; at < slotsByKey_.size(); ++at) {
        const std::uint32_t key = dates[slotsByKey_[at]].key;
        if (runs_.empty() || runs_.back().key != key) runs_.push_back({key, at, 0});
        ++runs_.back().count;
    }
    byDate_.resize(slots.size() * kept_);
    sizes_.assign(slots.size(), 0);
    // Each key's dates are its own, so the keys are shared out among threads, each taking every
    // so many in turn; a small group is not worth starting them for.
    constexpr std::size_t kKeysAThread = 256;
    threads = std::clamp<std::size_t>(std::min(threads, runs_.size() / kKeysAThread), 1, 8);
    std::vector<std::unique_ptr<Worker>> workers;
    for (std::size_t t = 0; t < threads; ++t)
        workers.push_back(std::make_unique<Worker>(group, kept_));
    RunOnThreads(threads, [&](std::size_t t) { MatchKeys(*workers[t], t, threads); });
}

// The keys of runs first, first + step, first + 2 * step, ...
void GroupMatches::MatchKeys(Worker& worker, std::size_t first, std::size_t step) {
    const auto dates = group_.Dates();
    KeyLevels& levels = worker.levels;
    std::vector<GroupMatch>& found = worker.found;
    for (std::size_t r = first; r < runs_.size(); r += step) {
        const KeyRun& run = runs_[r];
        levels.Start(run.key);
        for (std::size_t at = run.first; at < run.first + run.count; ++at) {
            const std::uint32_t slot = slotsByKey_[at];
            found.clear();
            // Level by level from the highest score, each level's nearest people.
            for (std::size_t level = 0; level < kScoreCount && found.size() < kept_; ++level) {
                const std::uint64_t need =
                    std::min<std::uint64_t>(kept_ - found.size(), levels.People(level));
                if (need == 0) continue;
                const int score = kMaxScore - static_cast<int>(level);
                if (levels.Walk(level, need, run.count)) {
                    worker.nearest.Take(everyDate_, dates[slot].day, level, score, need, found);
                } else {
                    worker.nearest.Take(levels.DatesAt(level), dates[slot].day, kAnyLevel, score,
                                        need, found);
                }
            }
            const std::size_t place = placeOf_[slot];
            std::copy(found.begin(), found.end(),
                      byDate_.begin() + static_cast<std::ptrdiff_t>(place * kept_));
            sizes_[place] = static_cast<std::uint32_t>(found.size());
        }
    }
}
