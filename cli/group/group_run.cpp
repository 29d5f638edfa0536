/*
 * Takes a group from an open input to an exit status: the lines are read into two parallel stores,
 * one for texts and one for dates, the dates are built into an index, and one kind of answer is
 * written from it. A person's number is the same in both stores, since each valid line adds to
 * both. Bad lines are reported while reading goes on, so the remaining people still get their
 * answer, but the status is then 1. Most output collects in one writer, which must be finished
 * before anything else writes to standard output.
 */
#include "cli/group/group_run.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "cli/group/group_matrix.h"
#include "cli/group/group_output.h"
#include "cli/group/group_people.h"
#include "cli/picture/picture_output.h"
#include "cli/picture/png_loader.h"
#include "cli/streams/progress.h"
#include "cli/streams/standard_output.h"
#include "cli/text/shown_text.h"
#include "group/pairing_order.h"
#include "group/whole_group_pairing.h"

namespace {

// A bad line on standard error, "line 3 (Ann): ..." with the name as shown where the line gives
// one, and with --json as an error object among the answers.
class LineReport : public BadLineReport {
  public:
    LineReport(GroupWriter& writer, Progress& progress) : writer_(writer), progress_(progress) {}

    void Bad(std::uint64_t line, std::string_view name, std::string_view reason) override {
        // Takes the progress line away first, so that the message doesn't run into it.
        progress_.Clear();
        std::string message = "pairlore-cli: line " + std::to_string(line);
        if (!name.empty()) {
            message += " (";
            message += CutShownText(ShownText(name, ShownForm::kUtf8));
            message += ')';
        }
        message += ": ";
        message += reason;
        message += '\n';
        std::fwrite(message.data(), 1, message.size(), stderr);
        writer_.BadLine(line, reason);
        // Remembered for the exit status: one bad line makes it 1 even when the answer itself was
        // written.
        any_ = true;
    }
    bool Any() const { return any_; }

  private:
    GroupWriter& writer_;
    Progress& progress_;
    bool any_ = false;
};

bool WriteMatrix(const GroupIndex& group, const GroupPeople& people, const Options& options) {
    const bool picture = !options.pngFile.empty();
    // Checked before any score is made, as the scores grow with the square of the people. The
    // limit depends on whether a picture or a table is asked for.
    if (people.Size() > (picture ? kMatrixPictureLimit : kMatrixTableLimit)) {
        const std::string message = MatrixTooLarge(people.Size(), picture);
        std::fwrite(message.data(), 1, message.size(), stderr);
        return false;
    }
    const std::vector<std::int8_t> scores = GroupScoreMatrix(group);
    if (!picture) {
        return options.json ? WriteGroupMatrixJson(people, scores)
                            : WriteGroupMatrixText(people, scores);
    }
    if (RefusedForTerminal(options.pngFile, "group.png")) return false;
    std::vector<std::string> names;
    names.reserve(people.Size());
    for (std::uint32_t i = 0; i < people.Size(); ++i)
        names.emplace_back(people.Name(i));
    std::string reason;
    const PairlorePngOutcome outcome =
        WriteGroupPng(names, scores, options.scale, options.pngFile, reason);
    return PictureWritten(outcome, options.pngFile, reason);
}

// The texts the pairing orders the people of one day by.
std::vector<std::uint32_t> PeoplePrecedence(const GroupPeople& people) {
    // Each person's key is the name first and the birthdate as typed second. The views point into
    // the texts of `people`, which must stay unchanged while the order is made.
    return PairingPrecedence(people.Size(), [&people](std::uint32_t p) {
        return std::pair<std::string_view, std::string_view>(people.Name(p), people.Birthdate(p));
    });
}

bool WritePairing(const GroupIndex& group, const GroupPeople& people, GroupWriter& writer,
                  Progress& progress) {
    progress.Stage("pairing everyone off");
    const GroupPairing pairing = PairWholeGroup(group, PeoplePrecedence(people));
    progress.Clear();
    writer.Pairing(pairing);
    return writer.Finish();
}

// What the options ask of the group once it is read.
bool Answer(const GroupIndex& group, const GroupPeople& people, const Options& options,
            GroupWriter& writer, Progress& progress) {
    // The matrix doesn't go through `writer`, so error objects collected while reading are written
    // out first; if that fails, no matrix is made. Where several options are set, the first test
    // that holds decides.
    if (options.matrix) return writer.Finish() && WriteMatrix(group, people, options);
    if (options.pairs) return WritePairing(group, people, writer, progress);
    // Tests whether a score was given, not its value, so a least score of 0 still asks for pairs.
    if (options.minScore) {
        writer.Pairs(group, *options.minScore, progress);
    } else if (options.summary) {
        writer.Summary(group);
    } else {
        writer.Matches(group, options.top, progress);
    }
    return writer.Finish();
}

// The declaration order matters: `writer` refers to `people`, and `report` to `writer` and
// `progress`, so each must be made after what it refers to.
int Run(int fd, std::string_view inputName, const Options& options) {
    Progress progress(STDERR_FILENO);
    GroupPeople people;
    GroupBuilder dates;
    GroupWriter writer(people, options.json);
    LineReport report(writer, progress);
    const GroupInput input{options.header, options.years};
    if (!ReadGroupPeople(fd, inputName, input, people, dates, report, progress)) {
        // What was collected about bad lines still goes out; the result isn't needed, as the
        // status is 1 either way.
        writer.Finish();
        return 1;
    }
    progress.Stage("arranging the group by dates");
    // Building uses up `dates`, so nobody can be added from here on.
    const GroupIndex group = std::move(dates).Build();
    const bool answered = Answer(group, people, options, writer, progress);
    return answered && !report.Any() ? 0 : 1;
}

}  // namespace

int RunGroup(const Options& options) {
    const std::string& file = options.groupFile;
    if (file == kStandardStream) return Run(STDIN_FILENO, "standard input", options);
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // errno is read before any other call can change it.
        ReportCannotRead(file, std::strerror(errno));
        return 1;
    }
    const int status = Run(fd, file, options);
    ::close(fd);
    return status;
}
