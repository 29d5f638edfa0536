#pragma once
// Each person's best matches in a group: highest score first, then the nearest birthdate, then
// the order the people were added. Worked out once for each distinct date, so the cost grows
// with the distinct dates and keys, not with the pairs.

#include <cstdint>
#include <span>
#include <vector>

#include "group/group_index.h"

struct GroupMatch {
    std::uint32_t person = 0;
    int score = 0;
};

class GroupMatches {
  public:
    // Up to `perPerson` matches for everyone in `group`, worked out on up to `threads` threads.
    GroupMatches(const GroupIndex& group, std::size_t perPerson, std::size_t threads = 1);
    // The same for the people of the dates `slots` (distinct slots of the group's dates) alone.
    GroupMatches(const GroupIndex& group, std::size_t perPerson,
                 std::span<const std::uint32_t> slots, std::size_t threads = 1);

    // How many candidates each date keeps for `perPerson` matches: one more, for the person
    // they are asked for, but never more than the group's people.
    static std::size_t Kept(const GroupIndex& group, std::size_t perPerson);

    // What everyone born on one date (a slot asked for) draws from: the first perPerson + 1 in
    // the order of the matches, so that each can be left out of their own.
    std::span<const GroupMatch> Candidates(std::uint32_t slot) const {
        const std::size_t place = placeOf_[slot];
        return std::span(byDate_).subspan(place * kept_, sizes_[place]);
    }
    std::size_t PerPerson() const { return perPerson_; }

  private:
    // The slots asked for, one key's together: where each key's begin in slotsByKey_.
    struct KeyRun {
        std::uint32_t key;
        std::size_t first;
        std::size_t count;
    };
    class Worker;
    void MatchKeys(Worker& worker, std::size_t first, std::size_t step);

    const GroupIndex& group_;
    std::size_t perPerson_;
    std::size_t kept_;
    std::vector<std::uint32_t> placeOf_;  // by slot: where its candidates are among those kept
    std::vector<std::uint32_t> slotsByKey_;
    std::vector<KeyRun> runs_;
    std::vector<std::uint32_t> everyDate_;
    std::vector<GroupMatch> byDate_;
    std::vector<std::uint32_t> sizes_;  // by place
};
