#include "cli/text/explain_json.h"

#include "cli/text/json.h"
#include "reading/sign_names.h"
#include "reading/worked_reading.h"
#include "reading/year_names.h"

namespace {

void AppendMember(std::string_view name, std::int64_t value, std::string& out) {
    out += ",\"";
    out += name;
    out += "\":";
    AppendJsonInt(value, out);
}

void AppendNameMember(std::string_view name, std::string_view value, std::string& out) {
    out += ",\"";
    out += name;
    out += "\":";
    AppendJsonString(value, out);
}

void AppendPerson(std::string_view name, const PersonSigns& p, std::string& out) {
    out += '"';
    out += name;
    out += "\":{\"month\":";
    AppendJsonInt(p.Date.Month, out);
    AppendMember("day", p.Date.Day, out);
    AppendMember("year", p.Date.Year, out);
    AppendMember("western_sign", p.WesternSign, out);
    AppendNameMember("western_sign_name", WesternSignName(p.WesternSign), out);
    AppendMember("lunar_animal", p.LunarAnimal, out);
    AppendNameMember("lunar_animal_name", LunarAnimalName(p.LunarAnimal), out);
    AppendMember("day_number", p.DayNumber, out);
    AppendMember("birth_number", p.BirthNumber, out);
    out += '}';
}

void AppendShare(std::string_view name, std::uint32_t part, std::uint32_t whole, std::string& out) {
    out += ",\"";
    out += name;
    out += "\":";
    out += DecimalFraction(part, whole, 6);
}

void AppendRank(const ScoreRank& rank, YearRange years, std::string& out) {
    out += "\"rank\":{\"partners\":";
    AppendJsonInt(rank.partners, out);
    AppendMember("lower", rank.lower, out);
    AppendMember("same", rank.same, out);
    AppendShare("lower_share", rank.lower, rank.partners, out);
    AppendShare("same_share", rank.same, rank.partners, out);
    AppendNameMember("years", YearRangeName(years), out);
    out += '}';
}

}  // namespace

void AppendExplainFields(const FullReading& reading, const ScoreRank& rank, YearRange years,
                         std::string& out) {
    const PairTrace& t = reading.trace;
    AppendPerson("person1", reading.person1, out);
    out += ',';
    AppendPerson("person2", reading.person2, out);
    out += ",\"sign_verdict\":";
    AppendJsonVerdictChar(t.SignVerdict, out);
    AppendMember("animal_change", t.AnimalChange, out);
    AppendMember("day_affinity_a", t.DayAffinityA, out);
    AppendMember("day_affinity_b", t.DayAffinityB, out);
    AppendMember("running_score", t.RunningScore, out);
    AppendNameMember("grade", std::string_view(&t.PairGrade, 1), out);
    AppendMember("tally_change", t.TallyChange, out);
    AppendMember("year_match_penalty", t.YearMatchPenalty, out);
    out += ',';
    AppendRank(rank, years, out);
}
