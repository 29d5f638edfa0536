#include "cli/single_reading.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "cli/explain_json.h"
#include "cli/png_loader.h"
#include "cli/reading_json.h"
#include "cli/reading_text.h"
#include "reading/full_reading.h"
#include "reading/worked_reading.h"

namespace {

std::string JsonText(const FullReading& reading, bool explain) {
    std::string out = "{";
    AppendResultFields(reading.result, out);
    if (explain) {
        out += ',';
        AppendExplainFields(reading, RankOf(PartnerScores(reading.person1), reading.result.Score),
                            out);
    }
    return out + "}\n";
}

std::string OutputText(const FullReading& reading, const Options& options) {
    if (options.json) return JsonText(reading, options.explain);
    if (options.explain) {
        return ExplainText(reading, RankOf(PartnerScores(reading.person1), reading.result.Score));
    }
    return ReadingText(reading.result);
}

bool WritePicture(const PairReading& result, const std::string& file) {
    std::string reason;
    switch (WriteResultPng(result, file, reason)) {
        case kPairlorePngWritten:
            return true;
        case kPairlorePngNotWritten:
            std::fprintf(stderr, "pairlore-cli: cannot write %s: %s\n", file.c_str(),
                         reason.c_str());
            return false;
        case kPairlorePngNotPainted:
            break;
    }
    std::fprintf(stderr, "pairlore-cli: cannot paint the picture: %s\n", reason.c_str());
    return false;
}

bool PrintAll(const std::string& text) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (written && std::fflush(stdout) == 0) return true;
    std::fprintf(stderr, "pairlore-cli: cannot write standard output: %s\n", std::strerror(errno));
    return false;
}

}  // namespace

int RunSingleReading(const Options& options) {
    const FullReading reading = ReadBirthdates(options.dates[0], options.dates[1]);
    if (reading.check != EntryCheck::Accepted) {
        const std::string_view message = EntryMessage(reading.check);
        std::fprintf(stderr, "%.*s\n", static_cast<int>(message.size()), message.data());
        return 1;
    }
    if (!options.pngFile.empty() && !WritePicture(reading.result, options.pngFile)) return 1;
    return PrintAll(OutputText(reading, options)) ? 0 : 1;
}
