#pragma once
// What --group writes: each person's best matches, the pairs from a score up, how many pairs
// get each score, everyone paired off, as text for people or as JSON lines.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/group/group_people.h"
#include "group/group_index.h"
#include "group/group_matches.h"
#include "group/group_pairing.h"

class JsonObject;
class Progress;

// The answers collect here and go to standard output in large pieces.
class GroupWriter {
  public:
    GroupWriter(const GroupPeople& people, bool json);
    // False once writing has failed (reported on standard error).
    bool Ok() const { return ok_; }
    // Writes out what is left.
    bool Finish();

    // {"line":N,"error":REASON} for a line that is no person.
    void BadLine(std::uint64_t line, std::string_view reason);
    // The best `perPerson` matches of everyone, in the order of the file.
    void Matches(const GroupIndex& group, std::size_t perPerson, Progress& progress);
    // Every pair whose score is `minScore` or more, as they are found.
    void Pairs(const GroupIndex& group, int minScore, Progress& progress);
    // How many pairs get each score.
    void Summary(const GroupIndex& group);
    // Everyone paired off: the pairs in the order of the file, the one left out, the total.
    void Pairing(const GroupPairing& pairing);

  private:
    void Person(std::uint32_t person);
    // The candidates of dates as one record each, so that a person's matches are read from
    // one place: how many, their people, where each one's text ends, then the texts. A date's
    // record is made when it is first needed and kept while the records take no more than a
    // budget.
    struct CandidateTexts {
        std::vector<std::string> pieces;    // each of its own size from the start
        std::size_t bytes = 0;              // that the pieces take
        std::vector<const char*> recordAt;  // by date slot
        std::string made;                   // the record last made, before it joins them
    };
    const char* RecordOf(const GroupMatches& best, std::uint32_t slot, CandidateTexts& texts);
    void WriteRecord(std::span<const GroupMatch> candidates);
    void MatchesOf(std::uint32_t first, std::uint32_t end, const GroupIndex& group,
                   const GroupMatches& best, CandidateTexts& texts, Progress& progress);
    void PersonMatches(std::uint32_t person, std::size_t perPerson, const char* record);
    void PersonHead(std::uint32_t person, bool alone);
    void MatchText(const GroupMatch& match);
    void PersonMembers(std::uint32_t person, JsonObject& object);
    void PairLine(std::uint32_t first, std::uint32_t second, int score);
    void Text(std::string_view text) { out_.append(text); }
    // The same for a piece that may be long, which is written at once rather than collected.
    void Piece(std::string_view text);
    void Spill();

    const GroupPeople& people_;
    bool json_;
    bool ok_ = true;
    std::string out_;
};
