// How long one reading takes: from the two typed texts, and the pair rules alone.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "reading/full_reading.h"

namespace {

// A power of two, so the rotation is a mask; too many inputs for the branch predictor to learn
// their order, few enough to stay in the first-level cache.
constexpr std::size_t kInputs = 1024;

struct TypedPair {
    std::string own;
    std::string partner;
};

// Dates as people type them: two- and four-digit years, with and without leading zeros,
// now and then with blanks around the numbers.
std::string TypedDate(std::mt19937& random) {
    std::uniform_int_distribution<int> year(1901, 1999);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> day(1, 28);
    std::uniform_int_distribution<int> style(0, 3);
    const int y = year(random);
    const int m = month(random);
    const int d = day(random);
    char text[40];
    switch (style(random)) {
        case 0:
            std::snprintf(text, sizeof text, "%02d/%02d/%02d", m, d, y % 100);
            break;
        case 1:
            std::snprintf(text, sizeof text, "%d/%d/%d", m, d, y);
            break;
        case 2:
            std::snprintf(text, sizeof text, "%d/%d/%02d", m, d, y % 100);
            break;
        default:
            std::snprintf(text, sizeof text, " %02d/ %02d/ %d ", m, d, y);
            break;
    }
    return text;
}

const std::vector<TypedPair>& TypedPairs() {
    static const std::vector<TypedPair> pairs = [] {
        std::mt19937 random(19940521);
        std::vector<TypedPair> v;
        for (std::size_t i = 0; i < kInputs; ++i)
            v.push_back({TypedDate(random), TypedDate(random)});
        return v;
    }();
    return pairs;
}

const std::vector<PersonSigns>& DerivedPersons() {
    static const std::vector<PersonSigns> persons = [] {
        std::vector<PersonSigns> v;
        for (const TypedPair& p : TypedPairs()) {
            v.push_back(ReadBirthdates(p.own, p.partner).person1);
            v.push_back(ReadBirthdates(p.own, p.partner).person2);
        }
        return v;
    }();
    return persons;
}

void BM_FullReading(benchmark::State& state) {
    const std::vector<TypedPair>& pairs = TypedPairs();
    std::size_t i = 0;
    for (auto _ : state) {
        const TypedPair& p = pairs[i++ & (kInputs - 1)];
        FullReading reading = ReadBirthdates(p.own, p.partner);
        benchmark::DoNotOptimize(reading);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FullReading);

void BM_PairRulesAlone(benchmark::State& state) {
    const std::vector<PersonSigns>& persons = DerivedPersons();
    const std::size_t n = persons.size();
    std::size_t i = 0;
    for (auto _ : state) {
        // Person 2 walks the set with another stride, so the pairs keep changing.
        const PersonSigns& p1 = persons[i & (n - 1)];
        const PersonSigns& p2 = persons[(i * 7 + 3) & (n - 1)];
        ++i;
        PairReading reading;
        ApplyPairRules(p1, p2, reading);
        benchmark::DoNotOptimize(reading);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PairRulesAlone);

}  // namespace
