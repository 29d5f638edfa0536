/*
 * Searches a coarse grid of date pairs with ReadBirthdates and files each under its score and
 * lunar-year verdict; emplace leaves a key already present alone, so the first pair met in loop
 * order stays.
 */
#include "result_pairs.h"

#include "reading/full_reading.h"

std::map<std::pair<int, char>, std::pair<std::string, std::string>> OnePairForEachResult() {
    std::map<std::pair<int, char>, std::pair<std::string, std::string>> found;
    for (int m = 1; m <= 12; ++m) {
        // y runs 1, 8 ... 99, and the partner's year 100 - y mirrors it from 99 down to 1.
        for (int y = 1; y <= 99; y += 7) {
            const std::string own =
                std::to_string(m) + "/" + std::to_string(m + 3) + "/" + std::to_string(y);
            for (int m2 = 1; m2 <= 12; ++m2) {
                for (int d2 = 1; d2 <= 28; d2 += 3) {
                    const std::string partner = std::to_string(m2) + "/" + std::to_string(d2) +
                                                "/" + std::to_string(100 - y);
                    const FullReading r = ReadBirthdates(own, partner);
                    found.emplace(std::pair(int{r.result.Score}, r.result.YearMatch),
                                  std::pair(own, partner));
                }
            }
        }
    }
    return found;
}
