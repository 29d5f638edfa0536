#include "result/group_answers.h"

#include <algorithm>

#include "group/group_matches.h"
#include "group/pairing_order.h"
#include "group/pairing_total.h"
#include "group/whole_group_pairing.h"
#include "reading/score_scale.h"

namespace {

// The texts the pairing orders the people of one day by, as --pairs orders them.
std::vector<std::uint32_t> Precedence(const std::vector<GroupFilePerson>& people) {
    return PairingPrecedence(static_cast<std::uint32_t>(people.size()), [&people](std::uint32_t p) {
        return std::pair<std::string_view, std::string_view>(people[p].name, people[p].birthdate);
    });
}

std::vector<BestMatchRow> BestMatches(const GroupIndex& group) {
    const GroupMatches matches(group, 1, UsableProcessors());
    std::vector<BestMatchRow> rows(group.PersonCount());
    for (std::uint32_t person = 0; person < rows.size(); ++person) {
        rows[person].person = person;
        for (const GroupMatch& candidate : matches.Candidates(group.DateSlotOf(person))) {
            if (candidate.person == person) continue;
            rows[person].match = candidate.person;
            rows[person].score = candidate.score;
            break;
        }
    }
    return rows;
}

// A field as RFC 4180 writes it: in quotes when it holds a comma, a quote or a line's end.
void AppendField(std::string_view text, std::string& out) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
        out += text;
        return;
    }
    out += '"';
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void AppendRow(std::string_view list, const GroupFilePerson& person, const GroupFilePerson* partner,
               std::optional<int> score, std::string& out) {
    out += list;
    for (const std::string* field :
         {&person.name, &person.birthdate, partner ? &partner->name : nullptr,
          partner ? &partner->birthdate : nullptr}) {
        out += ',';
        if (field) AppendField(*field, out);
    }
    out += ',';
    if (score) out += Signed(*score);
    out += "\r\n";
}

}  // namespace

GroupAnswers AnswerGroup(std::vector<GroupFilePerson> people, GroupBuilder dates) {
    GroupAnswers answers;
    answers.people = std::move(people);
    answers.group = std::move(dates).Build();
    answers.best = BestMatches(answers.group);
    if (answers.people.size() <= kMatrixPictureLimit)
        answers.scores = GroupScoreMatrix(answers.group);
    return answers;
}

GroupPairing PairEveryone(const GroupAnswers& answers) {
    return PairWholeGroup(answers.group, Precedence(answers.people));
}

std::string PersonText(const GroupFilePerson& person) {
    return person.name + " (" + person.birthdate + ")";
}

std::string ScoreText(int score) {
    return score == 0 ? " 0" : Signed(score);
}

std::string PairingText(const GroupAnswers& answers, const GroupPairing& pairing) {
    std::string text;
    for (const PersonPair& pair : pairing.pairs) {
        text += ScoreText(pair.score) + "  " + PersonText(answers.people[pair.first]) + " and " +
                PersonText(answers.people[pair.second]) + "\n";
    }
    if (pairing.leftOut) text += "left out: " + PersonText(answers.people[*pairing.leftOut]) + "\n";
    text += PairingTotalText(pairing);
    return text + "\n";
}

std::string AnswersCsv(const GroupAnswers& answers, const GroupPairing& pairing) {
    std::string out = "list,person,birthdate,partner,partner birthdate,score\r\n";
    for (const BestMatchRow& row : answers.best) {
        const GroupFilePerson* match = row.match ? &answers.people[*row.match] : nullptr;
        AppendRow("best", answers.people[row.person], match,
                  row.match ? std::optional(row.score) : std::nullopt, out);
    }
    for (const PersonPair& pair : pairing.pairs)
        AppendRow("pair", answers.people[pair.first], &answers.people[pair.second], pair.score,
                  out);
    if (pairing.leftOut)
        AppendRow("left out", answers.people[*pairing.leftOut], nullptr, std::nullopt, out);
    return out;
}
