#include "result/group_reading_window.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>

#include "charts/group_picture.h"
#include "platform/open_file_dialog.h"
#include "platform/progress_run.h"
#include "platform/table_window.h"
#include "platform/user.h"
#include "result/group_answers.h"
#include "result/group_file.h"
#include "result/shared_result.h"

namespace {

constexpr const char* kCaption = "Group Reading";
// Lines read in one step: a few milliseconds of work.
constexpr std::size_t kLinesAStep = 2000;
constexpr const char* kAnswering = "Working out the best matches...";
constexpr const char* kPairing = "Pairing everyone off...";
// How long a step waits for the answers before the window takes its keys again.
constexpr std::chrono::milliseconds kAnswerWait(5);

// The file's name without its folder.
std::string FileName(const std::string& path) {
    return path.substr(path.find_last_of('/') + 1);
}

void TellFailure(HWND owner, const std::string& message) {
    MessageBox(owner, message.c_str(), kCaption, MB_OK | MB_ICONSTOP);
}

std::string BadLinesText(const std::vector<BadGroupLine>& bad) {
    std::string text;
    for (const BadGroupLine& line : bad) {
        text += "line " + std::to_string(line.line);
        if (!line.name.empty()) text += " (" + line.name + ")";
        text += ": " + line.reason + "\n";
    }
    return text;
}

// The cells of the best matches: the person, their birthdate, their best match, its birthdate
// and the score.
std::string BestCell(const GroupAnswers& answers, std::size_t row, int column) {
    const BestMatchRow& best = answers.best[row];
    const GroupFilePerson& person = answers.people[best.person];
    if (column == 0) return person.name;
    if (column == 1) return person.birthdate;
    if (!best.match) return column == 2 ? "no one else in the group" : "";
    const GroupFilePerson& match = answers.people[*best.match];
    if (column == 2) return match.name;
    if (column == 3) return match.birthdate;
    return ScoreText(best.score);
}

// The answers worked out on a thread of their own, the best matches first and then the pairing;
// what it works on is its own, so that a window closed early can leave it to finish.
struct Answering {
    std::vector<GroupFilePerson> people;
    GroupBuilder dates;
    GroupAnswers answers;   // set once, before `answered`
    GroupPairing pairing;   // set once, before `paired`
    std::string pairsText;  // the pairing in words, as well
    std::atomic<bool> answered = false;
    std::atomic<bool> paired = false;
};

// The threads windows closed early left running, joined as the program ends. Made before the first
// group is read, so that it outlives what the engine keeps for the threads' use.
class LeftRunning {
  public:
    ~LeftRunning() {
        for (std::thread& thread : threads_)
            thread.join();
    }
    void Keep(std::thread thread) { threads_.push_back(std::move(thread)); }

  private:
    std::vector<std::thread> threads_;
};

LeftRunning& Running() {
    static LeftRunning running;
    return running;
}

std::thread StartAnswering(const std::shared_ptr<Answering>& work) {
    const auto answer = [work] {
        work->answers = AnswerGroup(std::move(work->people), std::move(work->dates));
        work->answered = true;
        work->pairing = PairEveryone(work->answers);
        work->pairsText = PairingText(work->answers, work->pairing);
        work->paired = true;
    };
    try {
        return std::thread(answer);
    } catch (const std::system_error&) {
        answer();  // a thread the system will not give: worked here
        return {};
    }
}

// Every pair's score in colour, as pairlore-cli --group --matrix --png paints it.
QImage GroupPicture(const GroupAnswers& answers, int scale) {
    std::vector<const char*> names;
    names.reserve(answers.people.size());
    for (const GroupFilePerson& person : answers.people)
        names.push_back(person.name.c_str());
    return PaintGroupPicture(static_cast<int>(names.size()), names.data(), answers.scores.data(),
                             scale);
}

// The Pairs page, filled in once the pairing is worked out.
TextPage PairsPage(const std::shared_ptr<const Answering>& work) {
    return {"&Pairs", kPairing, [work]() -> std::optional<std::string> {
                if (!work->paired) return std::nullopt;
                return work->pairsText;
            }};
}

void ShowAnswers(HWND owner, const std::string& path, const std::shared_ptr<const Answering>& work,
                 const std::vector<BadGroupLine>& bad) {
    const GroupAnswers& answers = work->answers;
    const std::string file = FileName(path);
    TableWindowRequest request;
    request.caption = "Group Reading of " + file + ": " + std::to_string(answers.people.size()) +
                      (answers.people.size() == 1 ? " person" : " people");
    request.tableTitle = "Best &matches";
    request.columns = {"Person", "Birthdate", "Best match", "Their birthdate", "Score"};
    request.rows = answers.best.size();
    request.cell = [&answers](std::size_t row, int column) {
        return BestCell(answers, row, column);
    };
    request.filterColumn = 0;
    request.filterName = "&Find name:";
    request.pages = {
        PairsPage(work),
        {"Lines &not read (" + std::to_string(bad.size()) + ")", BadLinesText(bad), {}}};
    if (!answers.scores.empty()) {
        request.pictures.push_back(
            {"Pi&cture", [&answers](int scale) { return GroupPicture(answers, scale); }});
    }
    request.saveLabel = "&Save as CSV...";
    const std::string stem = file.substr(0, file.rfind('.'));
    request.saveAs = {"Save Lists", "CSV files (*.csv)", "csv", stem + " best matches.csv"};
    request.save = [&work](const std::string& to, std::string& reason) {
        return SaveWholeFile(to, AnswersCsv(work->answers, work->pairing), reason);
    };
    request.saveReady = [&work] { return work->paired.load(); };
    request.saveWaitLabel = kPairing;
    ShowTableWindow(owner, request);
}

}  // namespace

void RunGroupReading(HWND owner, YearRange years) {
    std::string path, reason;
    const OpenFileRequest request{"Group Reading: Open a File of People", "CSV files (*.csv)"};
    if (!AskOpenFileName(owner, request, path, reason)) return TellFailure(owner, reason);
    if (path.empty()) return;
    ReadGroupFile(owner, path, years);
}

void ReadGroupFile(HWND owner, const std::string& path, YearRange years) {
    Running();
    GroupFileReader reader;
    std::string reason;
    if (!reader.Open(path, years, reason))
        return TellFailure(owner, path + " could not be opened:\n" + reason);
    const bool read = RunInSteps(owner, ("Reading " + FileName(path)).c_str(),
                                 ("Reading " + path + "...").c_str(), [&](double& done) {
                                     const bool more = reader.ReadSome(kLinesAStep);
                                     done = reader.Done();
                                     return more;
                                 });
    if (!read) return;
    if (!reader.Failure().empty())
        return TellFailure(owner, path + " could not be read:\n" + reader.Failure());
    const auto work = std::make_shared<Answering>();
    work->people = reader.TakePeople();
    work->dates = reader.TakeDates();
    std::thread thread = StartAnswering(work);
    // The window's own when it is done; else left running when the window or its progress
    // window closes before it is.
    const auto finish = [&thread, &work] {
        if (!thread.joinable()) return;
        if (work->paired) return thread.join();
        Running().Keep(std::move(thread));
    };
    const bool answered = RunInSteps(owner, ("Working Out " + FileName(path)).c_str(), kAnswering,
                                     [&work](double& done) {
                                         done = -1;
                                         if (work->answered) return false;
                                         std::this_thread::sleep_for(kAnswerWait);
                                         return !work->answered;
                                     });
    if (answered) ShowAnswers(owner, path, work, reader.BadLines());
    finish();
}
