#pragma once
// What the desktop shows of a group read from a file: each person's best match, as
// `pairlore-cli --group --top 1` finds it, and everyone paired off, as `--pairs` does, with the
// lists as CSV for saving.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "group/group_pairing.h"
#include "group/group_score_matrix.h"
#include "result/group_file.h"

struct BestMatchRow {
    std::uint32_t person = 0;
    std::optional<std::uint32_t> match;  // none when no one else is in the group
    int score = 0;
};

struct GroupAnswers {
    std::vector<GroupFilePerson> people;
    GroupIndex group;                // the people's, for the pairing
    std::vector<BestMatchRow> best;  // in the order of the file, as --top lists them
    // Every pair's score, row after row, for groups of up to kMatrixPictureLimit people.
    std::vector<std::int8_t> scores;
};

// Works out the best matches and the scores of `people`, born on `dates` (one each, in the
// same order): all but the pairing, which takes far longer.
GroupAnswers AnswerGroup(std::vector<GroupFilePerson> people, GroupBuilder dates);
// Everyone paired off, as --pairs pairs them: for groups of any size, by their kinds beyond
// kLargestPairedGroup people.
GroupPairing PairEveryone(const GroupAnswers& answers);

// "Ann (05/21/1994)", as the command line names a person.
std::string PersonText(const GroupFilePerson& person);
// "+2", " 0", "-1", as the command line shows a score in its lists.
std::string ScoreText(int score);
// The pairing as --pairs writes it: a line a pair, the one left out, the total, and for a
// pairing by kinds how far below the upper bound it is.
std::string PairingText(const GroupAnswers& answers, const GroupPairing& pairing);
// Both lists as CSV: "list,person,birthdate,partner,partner birthdate,score", a row for each
// person's best match ("best"), each pair ("pair") and the one left out ("left out").
std::string AnswersCsv(const GroupAnswers& answers, const GroupPairing& pairing);
