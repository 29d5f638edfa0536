#include "cli/options.h"

#include <getopt.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <numeric>

#include "reading/year_names.h"

namespace {

enum OptionId : int {
    kOperand = 1,  // what getopt_long returns for an operand when asked to keep their order
    kHelp = 'h',
    kVersion = 'V',
    kExplain = 256,
    kJson,
    kBatch,
    kPng,
    kNoCaption,
    kYears,
    kHeader,
    kKeepGoing,
};

// '-': operands come back in their place among the options; ':': a missing argument is told
// apart from an unknown option.
constexpr char kShortOptions[] = "-:hV";

constexpr std::array<option, 11> kLongOptions = {{
    {"explain", no_argument, nullptr, kExplain},
    {"json", no_argument, nullptr, kJson},
    {"batch", optional_argument, nullptr, kBatch},
    {"png", required_argument, nullptr, kPng},
    {"no-caption", no_argument, nullptr, kNoCaption},
    {"years", required_argument, nullptr, kYears},
    {"header", no_argument, nullptr, kHeader},
    {"keep-going", no_argument, nullptr, kKeepGoing},
    {"help", no_argument, nullptr, kHelp},
    {"version", no_argument, nullptr, kVersion},
    {nullptr, 0, nullptr, 0},
}};

std::string Dashed(std::string_view name) {
    std::string dashed = "--";
    dashed += name;
    return dashed;
}

std::string LongName(int id) {
    for (const option& o : kLongOptions) {
        if (o.name != nullptr && o.val == id) return Dashed(o.name);
    }
    return {};
}

// Edits (insertions, deletions, replacements, swaps of neighbours) from `a` to `b`.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> beforePrevious(b.size() + 1), previous(b.size() + 1),
        current(b.size() + 1);
    std::iota(previous.begin(), previous.end(), 0);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t replace = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, replace});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
                current[j] = std::min(current[j], beforePrevious[j - 2] + 1);
            }
        }
        std::swap(beforePrevious, previous);
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// The known long option a mistyped word most likely meant; empty when none is near enough
// to be a slip of the fingers.
std::string NearestOption(std::string_view element) {
    element = element.substr(0, element.find('='));
    while (element.starts_with('-'))
        element.remove_prefix(1);
    std::string typed(element);
    for (char& c : typed)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string nearest;
    std::size_t nearestDistance = typed.size() + 1;
    for (const option& o : kLongOptions) {
        if (o.name == nullptr) continue;
        const std::string_view name = o.name;
        const std::size_t distance = EditDistance(typed, name);
        if (distance <= (name.size() + 2) / 3 && distance < nearestDistance) {
            nearest = Dashed(name);
            nearestDistance = distance;
        }
    }
    return nearest;
}

std::string WithSuggestion(std::string message, std::string_view typed) {
    const std::string nearest = NearestOption(typed);
    if (!nearest.empty()) message += "; did you mean '" + nearest + "'?";
    return message;
}

// The long options that `element` begins, when it begins more than one; empty otherwise.
std::string Ambiguity(std::string_view element) {
    if (!element.starts_with("--")) return {};
    const std::string_view typed = element.substr(2, element.find('=') - 2);
    std::string possibilities;
    int count = 0;
    for (const option& o : kLongOptions) {
        if (o.name == nullptr || !std::string_view(o.name).starts_with(typed)) continue;
        possibilities += " '" + Dashed(o.name) + "'";
        ++count;
    }
    if (count < 2) return {};
    return "option '--" + std::string(typed) + "' is ambiguous; possibilities:" + possibilities;
}

// What getopt_long reports as '?': an ambiguous or unknown long option, an unknown short one, or an
// argument given to a long option that takes none. `element` is the argument it was in.
std::string UnknownOption(std::string_view element) {
    if (optopt == 0) {
        if (std::string ambiguous = Ambiguity(element); !ambiguous.empty()) return ambiguous;
        return WithSuggestion("unrecognized option '" + std::string(element) + "'", element);
    }
    if (element.starts_with("--")) {
        return "option '" + LongName(optopt) + "' doesn't allow an argument";
    }
    std::string message = "invalid option -- '" + std::string(1, static_cast<char>(optopt)) + "'";
    // "-json" is the long option with one dash too few.
    return element.size() > 2 ? WithSuggestion(message, element) : message;
}

std::string TakeYears(std::string_view name, Options& options) {
    const std::optional<YearRange> years = YearRangeNamed(name);
    if (years) {
        options.years = *years;
        return {};
    }
    return "invalid argument '" + std::string(name) + "' for '--years'; valid arguments are " +
           OfferedYearRanges();
}

std::string EmptyValue(int id) {
    return "option '" + LongName(id) + "' requires a non-empty argument";
}

bool TakeOption(int id, std::string_view element, Options& options, std::string& error) {
    // One rule for every option that takes a value: an empty one is a wrong command line.
    if (id != kOperand && optarg != nullptr && *optarg == '\0') {
        error = EmptyValue(id);
        return false;
    }
    switch (id) {
        case kOperand:
            options.dates.emplace_back(optarg);
            break;
        case kExplain:
            options.explain = true;
            break;
        case kJson:
            options.json = true;
            break;
        case kBatch:
            options.batch = true;
            if (optarg != nullptr) options.batchFile = optarg;
            break;
        case kPng:
            options.pngFile = optarg;
            break;
        case kHeader:
            options.header = true;
            break;
        case kKeepGoing:
            options.keepGoing = true;
            break;
        case kNoCaption:
            options.caption = false;
            break;
        case kYears:
            error = TakeYears(optarg, options);
            break;
        case kHelp:
            options.help = true;
            break;
        case kVersion:
            options.version = true;
            break;
        case ':':
            error = "option '" + LongName(optopt) + "' requires an argument";
            break;
        default:
            error = UnknownOption(element);
            break;
    }
    return error.empty();
}

bool CheckCombination(Options& options, std::string& error) {
    if (!options.caption && options.pngFile.empty()) {
        error = "--no-caption is only for the picture of --png";
        return false;
    }
    if (!options.batch) {
        if (options.header || options.keepGoing) {
            error = std::string(options.header ? "--header" : "--keep-going") +
                    " is for lines read from a file, not for two birthdates";
        } else if (options.dates.size() != 2) {
            error = "expected two birthdates, yours and your partner's";
        }
        return error.empty();
    }
    const bool fileGiven = options.batchFile != kStandardStream;
    if (!options.pngFile.empty()) {
        error = "--png cannot be combined with --batch";
    } else if (options.dates.size() + (fileGiven ? 1 : 0) > 1) {
        error = "--batch reads one file of birthdate lines, not birthdates from arguments";
    } else if (!options.dates.empty()) {
        options.batchFile = options.dates.front();
        options.dates.clear();
        if (options.batchFile.empty()) error = EmptyValue(kBatch);
    }
    return error.empty();
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, Options& options, std::string& error) {
    // getopt_long may reorder the list it is given, so it is given a copy.
    std::vector<char*> args;
    args.reserve(static_cast<std::size_t>(argc) + 1);
    for (int i = 0; i < argc; ++i)
        args.push_back(const_cast<char*>(argv[i]));
    args.push_back(nullptr);
    error.clear();
    opterr = 0;
    optind = 0;  // from the start, even when an earlier command line was read
    for (;;) {
        const int element = std::max(optind, 1);
        const int id = getopt_long(argc, args.data(), kShortOptions, kLongOptions.data(), nullptr);
        if (id == -1) break;
        if (!TakeOption(id, args[element], options, error)) return false;
        if (options.help || options.version) return true;
    }
    // What follows "--".
    for (int i = optind; i < argc; ++i)
        options.dates.emplace_back(args[i]);
    return CheckCombination(options, error);
}
