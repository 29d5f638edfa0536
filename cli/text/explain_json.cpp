#include "cli/text/explain_json.h"

#include "reading/sign_names.h"
#include "reading/worked_reading.h"
#include "reading/year_names.h"

namespace {

void AppendPerson(std::string_view name, const PersonSigns& p, JsonObject& object) {
    JsonObject person(object.Member(name));
    person.Int("month", p.Date.Month);
    person.Int("day", p.Date.Day);
    person.Int("year", p.Date.Year);
    person.Int("western_sign", p.WesternSign);
    person.String("western_sign_name", WesternSignName(p.WesternSign));
    person.Int("lunar_animal", p.LunarAnimal);
    person.String("lunar_animal_name", LunarAnimalName(p.LunarAnimal));
    person.Int("day_number", p.DayNumber);
    person.Int("birth_number", p.BirthNumber);
    person.Close();
}

void AppendRank(const ScoreRank& rank, YearRange years, JsonObject& object) {
    JsonObject members(object.Member("rank"));
    members.Int("partners", rank.partners);
    members.Int("lower", rank.lower);
    members.Int("same", rank.same);
    members.Member("lower_share") += DecimalFraction(rank.lower, rank.partners, 6);
    members.Member("same_share") += DecimalFraction(rank.same, rank.partners, 6);
    members.String("years", YearRangeName(years));
    members.Close();
}

}  // namespace

void AppendExplainFields(const FullReading& reading, const ScoreRank& rank, YearRange years,
                         JsonObject& object) {
    const PairTrace& t = reading.trace;
    AppendPerson("person1", reading.person1, object);
    AppendPerson("person2", reading.person2, object);
    AppendJsonVerdictChar(t.SignVerdict, object.Member("sign_verdict"));
    object.Int("animal_change", t.AnimalChange);
    object.Int("day_affinity_a", t.DayAffinityA);
    object.Int("day_affinity_b", t.DayAffinityB);
    object.Int("running_score", t.RunningScore);
    object.String("grade", std::string_view(&t.PairGrade, 1));
    object.Int("tally_change", t.TallyChange);
    object.Int("year_match_penalty", t.YearMatchPenalty);
    AppendRank(rank, years, object);
}
