#include "cli/group/group_output.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/streams/progress.h"
#include "cli/streams/standard_output.h"
#include "cli/text/json.h"
#include "group/group_matches.h"
#include "group/group_pairs.h"
#include "group/pairing_order.h"
#include "group/pairing_total.h"
#include "reading/score_scale.h"

namespace {

constexpr std::size_t kSpillAt = 1 << 19;

// A score as the text lines show it, two characters wide: "+3", " 0", "-2".
std::string_view ScoreCell(int score) {
    static constexpr std::string_view kCells[] = {"-3", "-2", "-1", " 0", "+1", "+2", "+3"};
    return kCells[score - kMinScore];
}

std::string Percent(std::uint64_t part, std::uint64_t whole) {
    char text[32];
    std::snprintf(
        text, sizeof text, "%6.2f%%",
        whole == 0 ? 0.0 : 100.0 * static_cast<double>(part) / static_cast<double>(whole));
    return text;
}

}  // namespace

GroupWriter::GroupWriter(const GroupPeople& people, bool json) : people_(people), json_(json) {
    out_.reserve(kSpillAt + (1 << 16));
}

void GroupWriter::Piece(std::string_view text) {
    if (text.size() < kSpillAt) {
        Text(text);
        return;
    }
    Finish();
    if (ok_) ok_ = WriteStandardOutput(text);
}

void GroupWriter::Spill() {
    if (out_.size() >= kSpillAt) Finish();
}

bool GroupWriter::Finish() {
    if (ok_ && !out_.empty()) ok_ = WriteStandardOutput(out_);
    out_.clear();
    return ok_;
}

void GroupWriter::BadLine(std::uint64_t line, std::string_view reason) {
    if (!json_) return;
    JsonObject object(out_);
    object.Int("line", line);
    object.String("error", reason);
    object.Close();
    Text("\n");
    Spill();
}

// "Ann (1994-05-21)", or "name":…,"birthdate":… in an object.
void GroupWriter::Person(std::uint32_t person) {
    Text(people_.Shown(person));
}

void GroupWriter::PersonMembers(std::uint32_t person, JsonObject& object) {
    object.String("name", people_.Name(person));
    object.String("birthdate", people_.Birthdate(person));
}

namespace {

// How many candidates are worked out at once, for the dates of as many people in a row as they
// go to: all of them unless each person is to get very many matches.
constexpr std::size_t kCandidatesAtOnce = std::size_t{1} << 22;
// How much of the candidates' texts is kept for the people still to come, in pieces of so many
// bytes that are never moved.
constexpr std::size_t kRecordBytes = std::size_t{1} << 28;
constexpr std::size_t kRecordPiece = std::size_t{1} << 22;

// The people from `first` on whose dates, `most` at the most, are worked out together: their
// dates to `slots`, and where the people end. `asked` marks the dates in `slots` meanwhile.
std::uint32_t PeopleOfDates(const GroupIndex& group, std::uint32_t first, std::size_t most,
                            std::vector<std::uint32_t>& slots, std::vector<std::uint8_t>& asked) {
    slots.clear();
    auto person = first;
    for (; person < group.PersonCount(); ++person) {
        const std::uint32_t slot = group.DateSlotOf(person);
        if (asked[slot] != 0) continue;
        if (slots.size() == most) break;
        asked[slot] = 1;
        slots.push_back(slot);
    }
    for (const std::uint32_t slot : slots)
        asked[slot] = 0;
    return person;
}

std::uint32_t ReadWord(const char* at) {
    std::uint32_t word;
    std::memcpy(&word, at, sizeof word);
    return word;
}

void WriteWord(std::uint32_t word, char* at) {
    std::memcpy(at, &word, sizeof word);
}

}  // namespace

// Everyone born on the same date draws from the same few candidates, so each candidate's text
// is written once for its date and copied for each person. Unless very many matches are asked
// for, every date's candidates are worked out at once; else those of the next few dates the
// people of the file come to, so that the memory stays the same however many are asked for.
void GroupWriter::Matches(const GroupIndex& group, std::size_t perPerson, Progress& progress) {
    progress.Stage("working out the best matches");
    const std::size_t dates = group.Dates().size();
    // An empty group keeps no candidates; a date still takes at least one.
    const std::size_t kept = std::max<std::size_t>(1, GroupMatches::Kept(group, perPerson));
    const std::size_t atOnce = std::max<std::size_t>(1, kCandidatesAtOnce / kept);
    CandidateTexts texts;
    texts.recordAt.assign(dates, nullptr);
    std::vector<std::uint32_t> slots;
    std::vector<std::uint8_t> asked(dates);
    const auto people = static_cast<std::uint32_t>(people_.Size());
    for (std::uint32_t person = 0; person < people && ok_;) {
        const std::uint32_t end = PeopleOfDates(group, person, atOnce, slots, asked);
        const GroupMatches best(group, perPerson, slots, UsableProcessors());
        MatchesOf(person, end, group, best, texts, progress);
        person = end;
    }
}

// The people from `first` to `end`, whose dates' candidates `best` holds. The people come in
// the order of the file and their dates in none, so each one's record is asked for a few people
// ahead, to be at hand when its turn comes.
void GroupWriter::MatchesOf(std::uint32_t first, std::uint32_t end, const GroupIndex& group,
                            const GroupMatches& best, CandidateTexts& texts, Progress& progress) {
    constexpr std::uint32_t kAhead = 16;
    for (std::uint32_t person = first; person < end && ok_; ++person) {
        if (person + kAhead < end) {
            const char* ahead = RecordOf(best, group.DateSlotOf(person + kAhead), texts);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
            __builtin_prefetch(ahead + 128);
        }
        PersonMatches(person, best.PerPerson(), RecordOf(best, group.DateSlotOf(person), texts));
        Spill();
        if ((person & 0xffff) == 0) progress.Count(person, "people written");
    }
}

const char* GroupWriter::RecordOf(const GroupMatches& best, std::uint32_t slot,
                                  CandidateTexts& texts) {
    if (texts.recordAt[slot] != nullptr) return texts.recordAt[slot];
    std::swap(out_, texts.made);
    out_.clear();
    WriteRecord(best.Candidates(slot));
    std::swap(out_, texts.made);
    const std::size_t size = texts.made.size();
    if (texts.bytes + size > kRecordBytes) {
        texts.pieces.clear();
        texts.bytes = 0;
        std::fill(texts.recordAt.begin(), texts.recordAt.end(), nullptr);
    }
    if (texts.pieces.empty() ||
        texts.pieces.back().capacity() - texts.pieces.back().size() < size) {
        texts.pieces.emplace_back().reserve(std::max(kRecordPiece, size));
        texts.bytes += texts.pieces.back().capacity();
    }
    std::string& piece = texts.pieces.back();
    texts.recordAt[slot] = piece.data() + piece.size();
    piece += texts.made;
    return texts.recordAt[slot];
}

void GroupWriter::WriteRecord(std::span<const GroupMatch> candidates) {
    const auto count = static_cast<std::uint32_t>(candidates.size());
    const std::size_t at = out_.size();
    out_.append((1 + 2 * std::size_t{count}) * sizeof count, '\0');
    const std::size_t textAt = out_.size();
    std::vector<std::uint32_t> ends(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        MatchText(candidates[i]);
        ends[i] = static_cast<std::uint32_t>(out_.size() - textAt);
    }
    char* record = out_.data() + at;
    WriteWord(count, record);
    for (std::size_t i = 0; i < count; ++i) {
        WriteWord(candidates[i].person, record + 4 + 4 * i);
        WriteWord(ends[i], record + 4 + 4 * (count + i));
    }
}

// The first perPerson candidates of the person's date but the person, as one or two pieces.
void GroupWriter::PersonMatches(std::uint32_t person, std::size_t perPerson, const char* record) {
    const std::uint32_t count = ReadWord(record);
    const char* const people = record + 4;
    const char* const ends = people + 4 * std::size_t{count};
    const char* const text = ends + 4 * std::size_t{count};
    const auto start = [ends](std::size_t i) -> std::size_t {
        return i == 0 ? 0 : ReadWord(ends + 4 * (i - 1));
    };
    std::size_t self = count;
    for (std::size_t i = 0; i < count && i <= perPerson; ++i) {
        if (ReadWord(people + 4 * i) == person) self = i;
    }
    const bool listed = self < count;
    const std::size_t shown = std::min<std::size_t>(count, perPerson + (listed ? 1 : 0));
    std::string_view first(text, start(std::min(self, shown)));
    std::string_view second;
    if (listed) second = {text + start(self + 1), start(shown) - start(self + 1)};
    PersonHead(person, first.empty() && second.empty());
    // Each JSON candidate comes after a comma, which the first in the list goes without.
    if (json_ && !first.empty()) {
        first.remove_prefix(1);
    } else if (json_ && !second.empty()) {
        second.remove_prefix(1);
    }
    Piece(first);
    Piece(second);
    if (json_) Text("]}\n");
}

// One candidate as a person's list shows it: a line of text, or a JSON object after a comma
// (which PersonMatches leaves out before the first it copies).
void GroupWriter::MatchText(const GroupMatch& match) {
    if (json_) {
        Text(",");
        JsonObject object(out_);
        PersonMembers(match.person, object);
        object.Int("score", match.score);
        object.Close();
        return;
    }
    Text("  ");
    Text(ScoreCell(match.score));
    Text("  ");
    Person(match.person);
    Text("\n");
}

// The person whose matches follow: their line, or their members and the opening of the list,
// which PersonMatches closes.
void GroupWriter::PersonHead(std::uint32_t person, bool alone) {
    if (json_) {
        JsonObject object(out_);
        PersonMembers(person, object);
        object.Member("matches") += '[';
        return;
    }
    Person(person);
    Text(alone ? "\n  no one else in the group\n" : "\n");
}

// {"people":[FIRST,SECOND],"score":S}, or "+2  Ann (…) and Bob (…)".
void GroupWriter::PairLine(std::uint32_t first, std::uint32_t second, int score) {
    if (json_) {
        JsonObject pair(out_);
        JsonArray both(pair.Member("people"));
        for (const std::uint32_t person : {first, second}) {
            JsonObject members(both.Item());
            PersonMembers(person, members);
            members.Close();
        }
        both.Close();
        pair.Int("score", score);
        pair.Close();
        Text("\n");
    } else {
        Text(ScoreCell(score));
        Text("  ");
        Person(first);
        Text(" and ");
        Person(second);
        Text("\n");
    }
}

void GroupWriter::Pairs(const GroupIndex& group, int minScore, Progress& progress) {
    std::uint64_t found = 0;
    ForEachGroupPair(group, minScore, [&](std::uint32_t first, std::uint32_t second, int score) {
        PairLine(first, second, score);
        Spill();
        if ((++found & 0xffff) == 0) progress.Count(found, "pairs written");
        return ok_;
    });
}

void GroupWriter::Summary(const GroupIndex& group) {
    const GroupScoreCounts counts = CountGroupScores(group);
    const std::uint64_t people = group.PersonCount();
    const std::uint64_t pairs = people * (people - (people > 0 ? 1 : 0)) / 2;
    if (json_) {
        JsonObject object(out_);
        object.Int("people", people);
        object.Int("pairs", pairs);
        JsonArray scores(object.Member("scores"));
        for (int score = kMaxScore; score >= kMinScore; --score) {
            JsonObject item(scores.Item());
            item.Int("score", score);
            item.Int("pairs", counts[static_cast<std::size_t>(score - kMinScore)]);
            item.Close();
        }
        scores.Close();
        object.Close();
        Text("\n");
        return;
    }
    Text(std::to_string(people) + (people == 1 ? " person, " : " people, ") +
         std::to_string(pairs) + (pairs == 1 ? " pair" : " pairs") + "; pairs by score:\n");
    for (int score = kMaxScore; score >= kMinScore; --score) {
        const std::uint64_t n = counts[static_cast<std::size_t>(score - kMinScore)];
        char count[32];
        std::snprintf(count, sizeof count, "%14llu", static_cast<unsigned long long>(n));
        Text(ScoreCell(score));
        Text(count);
        Text("  ");
        Text(Percent(n, pairs));
        Text("\n");
    }
}

void GroupWriter::Pairing(const GroupPairing& pairing) {
    for (const PersonPair& pair : pairing.pairs) {
        PairLine(pair.first, pair.second, pair.score);
        Spill();
    }
    const std::uint64_t pairs = pairing.pairs.size();
    if (json_) {
        if (pairing.leftOut) {
            JsonObject object(out_);
            JsonObject person(object.Member("left_out"));
            PersonMembers(*pairing.leftOut, person);
            person.Close();
            object.Close();
            Text("\n");
        }
        JsonObject object(out_);
        object.Int("total", pairing.total);
        object.Int("pairs", pairs);
        object.Int("people", people_.Size());
        if (pairing.upperBound) {
            object.Int("upper_bound", *pairing.upperBound);
            object.Int("below_bound", *pairing.upperBound - pairing.total);
            object.Member("proved_best") += pairing.provedBest ? "true" : "false";
        }
        object.Close();
        Text("\n");
        return;
    }
    if (pairing.leftOut) {
        Text("left out: ");
        Person(*pairing.leftOut);
        Text("\n");
    }
    Text(PairingTotalText(pairing));
    Text("\n");
}
