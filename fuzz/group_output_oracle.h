#pragma once
// What pairlore-cli --group --json must write for a group the group judge read: a line for each
// line that is no person, in order, then the answers the options ask for, each worked out by
// brute force over all pairs, or with --pairs over all pairings of a small group; and the exit
// status. Without --json, each person's best matches as the manual shows them, names and
// birthdates as the text outputs show them, and the pairs of --pairs as its JSON gives them. Any
// difference is a fuzz failure.

#include <cstddef>
#include <string_view>

#include "group_oracle.h"

struct GroupAsked {
    enum class Mode { Matches, Summary, MinScore, Matrix, Pairs };
    Mode mode = Mode::Matches;
    std::size_t top = 3;  // with Matches
    int minScore = 0;     // with MinScore
    bool text = false;    // with Matches: not --json
};

void JudgeGroupOutput(const OracleGroup& group, const GroupAsked& asked, std::string_view output,
                      int status);

// The text --pairs writes for a group whose --pairs --json answer, judged already, is `json`.
void JudgePairsText(const OracleGroup& group, std::string_view json, std::string_view text);
