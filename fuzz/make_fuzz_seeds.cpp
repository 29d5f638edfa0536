// Writes seed inputs that between them reach every cell of every rule table, as the plain
// reading evaluates them: each sign pair, animal pair, day rule cell in either direction,
// grade, tally cell and the further -1; each day either side of a sign threshold or a new
// year; and every verdict.
// Usage: make_fuzz_seeds READING_CORPUS_DIR BATCH_SEED_FILE
// The first gets one file per pair ("cover-NNN": own date, 0xFF, partner date), the second
// one batch line per verdict.

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "date_oracle.h"
#include "reading_oracle.h"

namespace {

struct Date {
    long month;
    long day;
    long year;
};

std::vector<Date> AllDates() {
    std::vector<Date> dates;
    for (long year = 1901; year <= 1999; ++year) {
        for (long month = 1; month <= 12; ++month) {
            for (long day = 1; day <= DaysInMonthOf(month, year); ++day)
                dates.push_back({month, day, year});
        }
    }
    return dates;
}

// Each kind of cell has its own block of numbers.
enum Kind {
    kSign,
    kAnimal,
    kDay,
    kGrade,
    kTally,
    kPenalty,
    kVerdict,
    kSignEdge,
    kNewYearEdge,
    kKinds
};

constexpr std::array<const char*, kKinds> kKindNames = {
    "sign pairs", "animal pairs", "day rule cells", "grades",         "tally cells",
    "further -1", "verdicts",     "sign edges",     "new-year edges",
};

struct Cell {
    Kind kind;
    std::size_t index;
};

int Column(char verdict) {
    return verdict == 'c' ? 0 : verdict == 'i' ? 1 : 2;
}

struct Reached {
    std::vector<Cell> cells;
    int verdictRow = 0;
};

Reached CellsOf(const std::vector<Date>& dates, const std::vector<OraclePerson>& people,
                std::size_t a, std::size_t b) {
    const OraclePerson& p = people[a];
    const OraclePerson& q = people[b];
    const OracleReading r = OracleRead(p, q);
    const auto u = [](long v) { return static_cast<std::size_t>(v); };
    Reached reached;
    reached.verdictRow = (r.score + 3) * 3 + (r.score == -1 ? Column(r.yearMatch) : 0);
    reached.cells = {
        {kSign, u(p.westernSign * 13 + q.westernSign)},
        {kAnimal, u(p.lunarAnimal * 13 + q.lunarAnimal)},
        {kDay, u((p.dayNumber * 13 + q.month) * 10 + q.dayNumber)},
        {kDay, u((q.dayNumber * 13 + p.month) * 10 + p.dayNumber)},
        {kGrade, u(p.birthNumber * 10 + q.birthNumber)},
        {kTally, u(((r.runningScore + 3) * 4 + (r.pairGrade - 'a')) * 3 + Column(r.signVerdict))},
        {kPenalty, u(-r.yearMatchPenalty * 3 + Column(r.signVerdict))},
        {kVerdict, u(reached.verdictRow)},
    };
    // A date whose neighbour has another sign or animal lies at an edge of those tables; sign
    // edges are the same in every year.
    for (const std::size_t i : {a, b}) {
        for (const std::size_t j : {i - 1, i + 1}) {
            if (j >= dates.size()) continue;
            if (people[j].westernSign != people[i].westernSign)
                reached.cells.push_back({kSignEdge, u(dates[i].month * 32 + dates[i].day)});
            if (people[j].lunarAnimal != people[i].lunarAnimal)
                reached.cells.push_back({kNewYearEdge, i});
        }
    }
    return reached;
}

std::string Text(const Date& d) {
    char text[16];
    std::snprintf(text, sizeof text, "%02ld/%02ld/%02ld", d.month, d.day, d.year - 1900);
    return text;
}

struct Chosen {
    std::size_t own;
    std::size_t partner;
    int verdictRow;
};

using Covered = std::array<std::vector<bool>, kKinds>;

// Greedy, in passes: first the pairs that bring many new cells, then those that bring fewer.
std::vector<Chosen> Choose(const std::vector<Date>& dates, const std::vector<OraclePerson>& people,
                           Covered& covered) {
    constexpr int kCandidates = 1'000'000;
    for (auto& kind : covered)
        kind.assign(dates.size(), false);
    std::vector<Chosen> chosen;
    for (int wanted = 10; wanted >= 1; --wanted) {
        std::mt19937 random(20240601);
        std::uniform_int_distribution<std::size_t> pick(0, dates.size() - 1);
        for (int i = 0; i < kCandidates; ++i) {
            const std::size_t a = pick(random);
            const std::size_t b = pick(random);
            const Reached reached = CellsOf(dates, people, a, b);
            std::vector<Cell> fresh;
            for (const Cell& c : reached.cells) {
                if (covered[c.kind][c.index]) continue;
                covered[c.kind][c.index] = true;
                fresh.push_back(c);
            }
            if (static_cast<int>(fresh.size()) >= wanted) {
                chosen.push_back({a, b, reached.verdictRow});
                continue;
            }
            for (const Cell& c : fresh)
                covered[c.kind][c.index] = false;
        }
    }
    return chosen;
}

bool WriteFile(const std::string& path, const std::string& contents) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    const bool written = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
    return std::fclose(f) == 0 && written;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_fuzz_seeds READING_CORPUS_DIR BATCH_SEED_FILE\n");
        return 2;
    }
    const std::vector<Date> dates = AllDates();
    std::vector<OraclePerson> people;
    for (const Date& d : dates)
        people.push_back(OracleSigns(d.month, d.day, d.year));
    Covered covered;
    const std::vector<Chosen> chosen = Choose(dates, people, covered);
    for (int kind = 0; kind < kKinds; ++kind) {
        std::size_t n = 0;
        for (const bool c : covered[kind])
            n += c ? 1 : 0;
        std::fprintf(stderr, "make_fuzz_seeds: %zu %s\n", n, kKindNames[kind]);
    }

    std::string batch;
    std::vector<bool> verdictWritten(21, false);
    for (std::size_t i = 0; i < chosen.size(); ++i) {
        const Chosen& c = chosen[i];
        const std::string own = Text(dates[c.own]);
        const std::string partner = Text(dates[c.partner]);
        char name[32];
        std::snprintf(name, sizeof name, "/cover-%03zu", i + 1);
        if (!WriteFile(argv[1] + std::string(name), own + "\xff" + partner)) return 1;
        if (!verdictWritten[c.verdictRow]) batch += own + "," + partner + "\n";
        verdictWritten[c.verdictRow] = true;
    }
    std::fprintf(stderr, "make_fuzz_seeds: %zu pairs\n", chosen.size());
    return WriteFile(argv[2], batch) ? 0 : 1;
}
