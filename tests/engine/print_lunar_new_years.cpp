// Prints the engine's lunar new-year table, a record a line: the year, the month and day it
// begins, its animal's number. lunar_table_sources_test.py holds it against calendars worked
// out apart from the engine.

#include <cstddef>
#include <cstdio>

#include "reading/lunar_new_year_table.h"

int main() {
    for (std::size_t k = 0; k < LunarNewYearTable.size(); ++k) {
        const LunarNewYear& record = LunarNewYearTable[k];
        std::printf("%d %d %d %d\n", kFirstTableYear + static_cast<int>(k), record.Month,
                    record.Day, record.Animal);
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
}
