// --batch through the real program: one object per line, in order, whatever the lines hold.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <random>
#include <thread>

#include "fuzz/date_oracle.h"
#include "fuzz/reading_oracle.h"
#include "result_pairs.h"
#include "tests/support/printed_verdicts.h"
#include "tests/support/run_program.h"
#include "tests/support/running_program.h"
#include "tests/support/strict_json.h"

namespace {

constexpr std::string_view kComma = "Expected two birthdates separated by a comma";

ProgramResult Batch(std::string_view input, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {PAIRLORE_CLI, "--batch"};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunProgram(args, input);
}

std::vector<std::string> SplitOutput(const std::string& out) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < out.size()) {
        const std::size_t end = out.find('\n', start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "output does not end with a newline";
            break;
        }
        lines.push_back(out.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The two fields of a line as CSV has them, worked out here for the lines these tests write,
// whose quotes stand only around whole fields; false for a line that is not two fields.
bool TwoFields(std::string line, std::string& own, std::string& partner) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    if (fields.size() != 2 || quoted) return false;
    own = fields[0];
    partner = fields[1];
    return true;
}

// What one line must give, worked out here from the engine and the entry messages.
struct Expected {
    std::string error;  // empty for a reading
    int score = 0;
    char yearMatch = 0;
    bool echo = false;   // the line is two fields, given back as "you" and "partner"
    bool blank = false;  // the line holds nothing but spaces and tabs
    std::string own, partner;
};

Expected ExpectedFor(const std::string& line) {
    Expected e;
    if (!TwoFields(line, e.own, e.partner)) {
        e.error = kComma;
        // Without the CR that ends the line.
        const std::string_view text(line.data(), line.size() - (line.ends_with('\r') ? 1 : 0));
        e.blank = text.find_first_not_of(" \t") == std::string_view::npos;
        return e;
    }
    e.echo = true;
    const OracleEntry entry = JudgeCommandLineEntry(e.own, e.partner);
    if (!entry.message.empty()) {
        e.error = entry.message;
    } else {
        const OracleReading r =
            OracleRead(OracleSigns(entry.own.month, entry.own.day, entry.own.year),
                       OracleSigns(entry.partner.month, entry.partner.day, entry.partner.year));
        e.score = r.score;
        e.yearMatch = r.yearMatch;
    }
    return e;
}

// A text given back is the text itself, when it is well-formed UTF-8 as these tests' texts are
// that fit a birthdate field; a longer one is null.
void ExpectEcho(const JsonValue* echo, const std::string& text, const std::string& outLine) {
    ASSERT_NE(echo, nullptr) << outLine;
    if (text.size() > 39) {
        EXPECT_EQ(echo->kind, JsonValue::Kind::Null) << outLine;
    } else if (std::all_of(text.begin(), text.end(), [](char c) { return c > 0; })) {
        EXPECT_EQ(echo->text, text) << outLine;
    }
}

void ExpectLine(const std::string& outLine, std::uint64_t number, const Expected& e) {
    const auto v = ParseStrictJson(outLine);
    ASSERT_TRUE(v.has_value()) << outLine;
    ASSERT_EQ(v->kind, JsonValue::Kind::Object);
    ASSERT_NE(v->Member("line"), nullptr);
    EXPECT_EQ(v->Member("line")->number, static_cast<double>(number));
    if (e.echo) {
        ExpectEcho(v->Member("you"), e.own, outLine);
        ExpectEcho(v->Member("partner"), e.partner, outLine);
    } else {
        EXPECT_EQ(v->Member("you"), nullptr) << outLine;
        const std::string& reason = v->Member("reason")->text;
        if (e.blank) {
            EXPECT_EQ(reason, "the line is blank") << outLine;
        } else {
            EXPECT_EQ(reason.substr(0, 19), "expected two fields") << outLine;
        }
    }
    if (!e.error.empty()) {
        ASSERT_NE(v->Member("error"), nullptr) << outLine;
        EXPECT_EQ(v->Member("error")->text, e.error);
        EXPECT_EQ(v->Member("score"), nullptr);
        return;
    }
    ASSERT_NE(v->Member("score"), nullptr) << outLine;
    EXPECT_EQ(v->Member("score")->number, e.score);
    const JsonValue* ym = v->Member("year_match");
    ASSERT_NE(ym, nullptr);
    if (e.yearMatch == 0) {
        EXPECT_EQ(ym->kind, JsonValue::Kind::Null);
    } else {
        EXPECT_EQ(ym->text, std::string(1, e.yearMatch));
    }
    const PrintedVerdict* printed = PrintedVerdictFor(e.score, e.yearMatch);
    ASSERT_NE(printed, nullptr) << outLine;
    const JsonValue* verdict = v->Member("verdict");
    ASSERT_NE(verdict, nullptr);
    ASSERT_EQ(verdict->items.size(), printed->second.empty() ? 1u : 2u);
    EXPECT_EQ(verdict->items[0].text, printed->first);
    if (!printed->second.empty()) {
        EXPECT_EQ(verdict->items[1].text, printed->second);
    }
}

// Runs `lines` joined by '\n' (with a final '\n' when asked) and checks every output line.
void ExpectBatch(const std::vector<std::string>& lines, bool finalNewline) {
    std::string input;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        input += lines[i];
        if (i + 1 < lines.size() || finalNewline) input += '\n';
    }
    const ProgramResult r = Batch(input);
    EXPECT_TRUE(r.err.empty()) << r.err;
    const std::vector<std::string> out = SplitOutput(r.out);
    ASSERT_EQ(out.size(), lines.size());
    bool allValid = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Expected e = ExpectedFor(lines[i]);
        allValid &= e.error.empty();
        SCOPED_TRACE("line " + std::to_string(i + 1));
        ExpectLine(out[i], i + 1, e);
    }
    EXPECT_EQ(r.status, allValid ? 0 : 1);
}

TEST(BatchContractTest, OddLinesEachGetOneAnswer) {
    const std::string big(3 << 20, '7');
    const std::vector<std::string> lines = {
        "05/21/94,01/15/60",
        std::string("05/21/94\0,01/15/60", 18),
        std::string("05/21/94,01/15/60\0", 18),
        std::string("\0\0\0", 3),
        "05/21/94,\xff\xfe\xc3(",
        "\xe2\x82,\xed\xa0\x80",
        big,
        "05/21/94," + big,
        big + ",05/21/94",
        "05/21/94,01/15/60" + big,
        big + ",",
        "05/21/94 01/15/60",
        "04/02/58,03/10/06\r",
        "",
        "\r",
        ",",
        "\"quoted\",\\back\\slash",
        "\"05/21/94\",\"01/15/60\"\r",
        "\"05/21/94,01/15/60\"",
        "05/21/94,01/15/60,",
        "\t\x01\x1f\x7f,\b",
        "10/26/49,11/13/67",
    };
    ExpectBatch(lines, true);
    ExpectBatch(lines, false);
}

TEST(BatchContractTest, MessagesAreTheEntryDialogs) {
    const ProgramResult r = Batch("x\n,1/1/1\n05-21-94,1/1/1\n1/1/1,2/30/92\n1/1/1,1/1/2000\n");
    const std::vector<std::string> out = SplitOutput(r.out);
    ASSERT_EQ(out.size(), 5u);
    const char* messages[] = {
        "Expected two birthdates separated by a comma",
        "Both fields must be filled in",
        "Your Birthdate Entry is incorrect",
        "His/Her Birthdate Entry is incorrect",
        "Specify a date that falls between the years 1901 and 1999",
    };
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto v = ParseStrictJson(out[i]);
        ASSERT_TRUE(v.has_value());
        EXPECT_EQ(v->Member("error")->text, messages[i]);
    }
    EXPECT_EQ(r.status, 1);
}

TEST(BatchContractTest, EmptyInputGivesNothing) {
    const ProgramResult r = Batch("");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.empty());
    EXPECT_TRUE(r.err.empty());
}

TEST(BatchContractTest, AllValidMeansStatusZero) {
    const ProgramResult r = Batch("05/21/94,01/15/60\r\n1/1/1,12/31/99\n02/29/92,02/29/96");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(SplitOutput(r.out).size(), 3u);
}

TEST(BatchContractTest, OneBadLineMeansStatusOne) {
    const ProgramResult r = Batch("05/21/94,01/15/60\n02/29/93,1/1/1\n1/1/1,12/31/99\n");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(SplitOutput(r.out).size(), 3u);
}

// Many lines of every length, so that lines also straddle the program's reads.
TEST(BatchContractTest, ManyLinesKeepTheirOrder) {
    std::mt19937 random(3);
    constexpr std::string_view kAlphabet = "0123456789///,, \r\tx";
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1), length(0, 60);
    std::uniform_int_distribution<int> kind(0, 9);
    std::vector<std::string> lines;
    std::size_t total = 0;
    while (total < (5u << 20)) {
        std::string line;
        if (kind(random) < 6) {
            line = std::to_string(kind(random) + 1) + "/" + std::to_string(kind(random) + 10) +
                   "/" + std::to_string(length(random) + 10) + ",0" +
                   std::to_string(kind(random) + 1) + "/2" + std::to_string(kind(random)) + "/" +
                   std::to_string(length(random) + 1901);
        } else {
            line.resize(length(random));
            for (char& c : line)
                c = kAlphabet[pick(random)];
        }
        total += line.size() + 1;
        lines.push_back(std::move(line));
    }
    ExpectBatch(lines, true);
}

TEST(BatchContractTest, MemoryStaysFlatForAHugeLine) {
    TemporaryFolder folder;
    const std::string small = folder.Path() + "/small";
    const std::string plain = folder.Path() + "/plain";
    const std::string quoted = folder.Path() + "/quoted";
    WriteWholeFile(small, "05/21/94,01/15/60\n");
    WriteWholeFile(plain, "05/21/94," + std::string(64u << 20, '1') + "\n05/21/94,01/15/60\n");
    // Quoted, with commas and doubled quotes as the field's own text.
    WriteWholeFile(quoted, "05/21/94,\"" + std::string(16u << 20, ',') +
                               std::string(48u << 20, '"') + "\"\n05/21/94,01/15/60\n");
    const ProgramResult a = RunProgramWithInputFile({PAIRLORE_CLI, "--batch"}, small);
    for (const std::string& huge : {plain, quoted}) {
        const ProgramResult b = RunProgramWithInputFile({PAIRLORE_CLI, "--batch"}, huge);
        const std::vector<std::string> out = SplitOutput(b.out);
        ASSERT_EQ(out.size(), 2u) << huge;
        EXPECT_EQ(b.status, 1);
        const auto first = ParseStrictJson(out[0]);
        ASSERT_TRUE(first.has_value()) << out[0];
        EXPECT_EQ(first->Member("partner")->kind, JsonValue::Kind::Null) << out[0];
        EXPECT_EQ(first->Member("error")->text, "His/Her Birthdate Entry is incorrect");
        // 64 MB went through; the program may hold a few of its buffers.
        EXPECT_LT(b.maxResidentKb, a.maxResidentKb + 16 * 1024)
            << a.maxResidentKb << " kB for one short line";
    }
}

TEST(BatchContractTest, ExplainAddsTheStepsToEachReading) {
    const ProgramResult r =
        Batch("05/21/94,01/15/60\nx\n11/20/27,07/11/42\n05/21/94,01/15/60", {"--explain"});
    const std::vector<std::string> out = SplitOutput(r.out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(r.status, 1);
    for (std::size_t i : {0u, 2u, 3u}) {
        const auto v = ParseStrictJson(out[i]);
        ASSERT_TRUE(v.has_value()) << out[i];
        EXPECT_EQ(v->Member("line")->number, static_cast<double>(i + 1));
        for (const char* name : {"score", "year_match", "verdict", "person1", "person2",
                                 "sign_verdict", "running_score", "grade", "rank"})
            EXPECT_NE(v->Member(name), nullptr) << name;
    }
    EXPECT_EQ(ParseStrictJson(out[1])->Member("error")->text, kComma);
    EXPECT_EQ(out[0].substr(out[0].find(',')), out[3].substr(out[3].find(',')));
    EXPECT_EQ(ParseStrictJson(out[2])->Member("year_match_penalty")->number, -1);
}

// How an answer begins: the line's number and its two plain texts.
std::string LineAndEcho(std::size_t number, const std::string& own, const std::string& partner) {
    return "{\"line\":" + std::to_string(number) + ",\"you\":\"" + own + "\",\"partner\":\"" +
           partner + "\",";
}

// Each kind of result reads in a batch as the single reading with --json gives it, with the
// line's number and its texts in front.
TEST(BatchContractTest, EveryResultReadsAsTheSingleReading) {
    std::string input;
    std::vector<std::string> expected;
    for (const auto& [result, dates] : OnePairForEachResult()) {
        input += dates.first + "," + dates.second + "\n";
        const ProgramResult single =
            RunProgram({PAIRLORE_CLI, "--json", dates.first, dates.second});
        ASSERT_EQ(single.status, 0);
        ASSERT_EQ(single.out.front(), '{');
        expected.push_back(LineAndEcho(expected.size() + 1, dates.first, dates.second) +
                           single.out.substr(1, single.out.size() - 2));
    }
    const std::pair<std::string, std::string> rejected[] = {
        {"", "1/1/1"}, {"x/1/1", "1/1/1"}, {"1/1/1", "13/1/1"}, {"1/1/1", "1/1/1900"}};
    for (const auto& [own, partner] : rejected) {
        input += own + "," + partner + "\n";
        const ProgramResult single = RunProgram({PAIRLORE_CLI, "--json", "--", own, partner});
        ASSERT_EQ(single.status, 1);
        expected.push_back(LineAndEcho(expected.size() + 1, own, partner) +
                           single.out.substr(1, single.out.size() - 2));
    }
    const ProgramResult r = Batch(input);
    const std::vector<std::string> out = SplitOutput(r.out);
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(out[i], expected[i]);
    EXPECT_GE(out.size(), 13u) << "seven scores, -1 three ways, and the rejections";
}

// --batch FILE reads the file, not standard input; "-" is standard input.
TEST(BatchContractTest, ReadsTheFileItIsGiven) {
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/pairs.csv";
    const std::string lines = "05/21/94,01/15/60\n02/29/93,01/15/60\n04/02/58,03/10/06";
    WriteWholeFile(file, lines);
    const ProgramResult fromStdin = Batch(lines);
    ASSERT_EQ(SplitOutput(fromStdin.out).size(), 3u);
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{file}, {"--", file}, {"--batch=" + file}}) {
        std::vector<std::string> command = {PAIRLORE_CLI};
        if (args[0] != "--batch=" + file) command.push_back("--batch");
        command.insert(command.end(), args.begin(), args.end());
        const ProgramResult r = RunProgram(command, "1/1/1,1/1/1\n");
        EXPECT_EQ(r.out, fromStdin.out) << args[0];
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.empty()) << r.err;
    }
    const ProgramResult dash = Batch(lines, {"-"});
    EXPECT_EQ(dash.out, fromStdin.out);
    EXPECT_EQ(dash.status, fromStdin.status);
}

struct UnreadableFile {
    std::string name;  // inside the test's folder
    std::string reason;
    bool needsUnprivileged;  // root reads any file
};

TEST(BatchContractTest, AnUnreadableFileIsNamed) {
    const UnreadableFile cases[] = {
        {"missing.csv", "No such file or directory", false},
        {"plain/pairs.csv", "Not a directory", false},
        {"folder", "Is a directory", false},
        {"locked.csv", "Permission denied", true},
    };
    for (const UnreadableFile& c : cases) {
        if (c.needsUnprivileged && geteuid() == 0) continue;
        SCOPED_TRACE(c.name);
        TemporaryFolder folder;
        WriteWholeFile(folder.Path() + "/plain", "");
        ASSERT_EQ(mkdir((folder.Path() + "/folder").c_str(), 0700), 0);
        WriteWholeFile(folder.Path() + "/locked.csv", "05/21/94,01/15/60\n");
        ASSERT_EQ(chmod((folder.Path() + "/locked.csv").c_str(), 0), 0);
        const std::string file = folder.Path() + "/" + c.name;
        const ProgramResult r = Batch("05/21/94,01/15/60\n", {file});
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "pairlore-cli: cannot read " + file + ": " + c.reason + "\n");
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

constexpr std::chrono::seconds kAnswerTime{20};  // generous: sanitizers on a busy machine

// A program that writes a line and waits for its answer gets it while its pipe stays open;
// a line not yet complete gets none.
void ExpectConversation(RunningProgram& cli, const std::function<bool(std::string_view)>& send) {
    std::string line;
    ASSERT_TRUE(send("05/21/94,01/15/60\n"));
    ASSERT_TRUE(cli.ReadLine(kAnswerTime, line)) << "no answer while the input stays open";
    EXPECT_EQ(
        line,
        R"({"line":1,"you":"05/21/94","partner":"01/15/60","score":1,"year_match":null,"verdict":["Compatible !"],"verdict_text":"Compatible !"})");
    ASSERT_TRUE(send("02/29/93,01/15/60\n"));
    ASSERT_TRUE(cli.ReadLine(kAnswerTime, line));
    EXPECT_EQ(line, R"({"line":2,"you":"02/29/93","partner":"01/15/60",)"
                    R"("error":"Your Birthdate Entry is incorrect",)"
                    R"("reason":"no such date: 1993 is not a leap year"})");
    ASSERT_TRUE(send("04/02/58,"));
    EXPECT_FALSE(cli.ReadLine(std::chrono::milliseconds(300), line)) << line;
    ASSERT_TRUE(send("03/10/06\r\n10/26/49,11/13/67\n"));
    ASSERT_TRUE(cli.ReadLine(kAnswerTime, line));
    EXPECT_EQ(
        line,
        R"({"line":3,"you":"04/02/58","partner":"03/10/06","score":3,"year_match":"c","verdict":["An Excellent Match !!!"],"verdict_text":"An Excellent Match !!!"})");
    ASSERT_TRUE(cli.ReadLine(kAnswerTime, line));
    EXPECT_EQ(
        line,
        R"({"line":4,"you":"10/26/49","partner":"11/13/67","score":-3,"year_match":"i","verdict":["A Mismatch !"],"verdict_text":"A Mismatch !"})");
}

TEST(BatchContractTest, AnswersEachLineWhileThePipeStaysOpen) {
    for (const std::vector<std::string>& extra : std::vector<std::vector<std::string>>{{}, {"-"}}) {
        SCOPED_TRACE(extra.empty() ? "standard input" : "-");
        std::vector<std::string> args = {PAIRLORE_CLI, "--batch"};
        args.insert(args.end(), extra.begin(), extra.end());
        RunningProgram cli(args);
        ExpectConversation(cli, [&](std::string_view data) { return cli.Write(data); });
        std::string rest;
        EXPECT_EQ(cli.Wait(&rest), 1);
        EXPECT_TRUE(rest.empty()) << rest;
    }
}

// The writing end of a named pipe, once a reader has it open; -1 when none comes in time.
int OpenForWriting(const std::string& fifo) {
    const auto deadline = std::chrono::steady_clock::now() + kAnswerTime;
    while (std::chrono::steady_clock::now() < deadline) {
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) return fd;
        if (errno != ENXIO) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

// The same through a named pipe given as the file.
TEST(BatchContractTest, AnswersEachLineOfANamedPipeAsItComes) {
    TemporaryFolder folder;
    const std::string fifo = folder.Path() + "/pairs";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    RunningProgram cli({PAIRLORE_CLI, "--batch", fifo});
    const int writer = OpenForWriting(fifo);
    ASSERT_GE(writer, 0) << "the program did not open " << fifo;
    ExpectConversation(cli, [&](std::string_view data) {
        return write(writer, data.data(), data.size()) == static_cast<ssize_t>(data.size());
    });
    close(writer);
    EXPECT_EQ(cli.Wait(), 1);
}

// An empty value is a wrong command line for every option that takes one, whatever it names.
TEST(BatchContractTest, AnEmptyValueIsAUsageError) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--batch="},
                                               {"--batch", ""},
                                               {"--png=", "1/1/1", "2/2/2"},
                                               {"--years=", "--batch"}}) {
        std::vector<std::string> command = {PAIRLORE_CLI};
        command.insert(command.end(), args.begin(), args.end());
        const ProgramResult r = RunProgram(command, "05/21/94,01/15/60\n");
        EXPECT_EQ(r.status, 2) << args[0];
        EXPECT_NE(r.err.find("requires a non-empty argument\nTry 'pairlore-cli --help'"),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(r.out.empty()) << r.out;
    }
}

// A header is line 1 and gets no answer, whatever it holds and however long it is.
TEST(BatchContractTest, AHeaderIsCountedButNotAnswered) {
    const struct {
        std::string input;
        std::vector<double> numbers;  // the lines answered
        int status;
    } cases[] = {
        {"you,partner\n05/21/94,01/15/60\n", {2}, 0},
        {"\"you\",\"partner\"\r\n05/21/94,01/15/60\r\nx\n", {2, 3}, 1},
        {"05/21/94,01/15/60\n04/02/58,03/10/06", {2}, 0},
        {"you,partner", {}, 0},
        {"", {}, 0},
        {"\n\n", {2}, 1},
        {std::string(3 << 20, 'h') + "\n05/21/94,01/15/60\n", {2}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 40));
        const ProgramResult r = Batch(c.input, {"--header"});
        EXPECT_EQ(r.status, c.status);
        const std::vector<std::string> out = SplitOutput(r.out);
        ASSERT_EQ(out.size(), c.numbers.size()) << r.out;
        for (std::size_t i = 0; i < out.size(); ++i)
            EXPECT_EQ(ParseStrictJson(out[i])->Member("line")->number, c.numbers[i]);
    }
    // Without the option the first line is read as any other.
    EXPECT_EQ(SplitOutput(Batch("you,partner\n05/21/94,01/15/60\n").out).size(), 2u);
}

// A spreadsheet's "CSV UTF-8" begins with a byte-order mark, which no one sees: the first line is
// read without it, with or without a header. Anywhere else it is text of its field.
TEST(BatchContractTest, AByteOrderMarkAtTheStartIsPassedOver) {
    const std::string mark = "\xEF\xBB\xBF";
    const std::vector<std::string> out =
        SplitOutput(Batch(mark + "05/21/94,01/15/60\n" + mark + "05/21/94,01/15/60\n").out);
    ASSERT_EQ(out.size(), 2u);
    const auto first = ParseStrictJson(out[0]);
    ASSERT_TRUE(first && first->Member("you") && first->Member("score")) << out[0];
    EXPECT_EQ(first->Member("you")->text, "05/21/94");
    EXPECT_EQ(first->Member("score")->number, 1);  // worked by hand
    const auto second = ParseStrictJson(out[1]);
    ASSERT_TRUE(second && second->Member("you") && second->Member("error")) << out[1];
    EXPECT_EQ(second->Member("you")->text, mark + "05/21/94");
    EXPECT_EQ(second->Member("error")->text, "Your Birthdate Entry is incorrect");
    const ProgramResult header = Batch(mark + "you,partner\n05/21/94,01/15/60\n", {"--header"});
    EXPECT_EQ(header.status, 0);
    ASSERT_EQ(SplitOutput(header.out).size(), 1u) << header.out;
    EXPECT_EQ(ParseStrictJson(SplitOutput(header.out)[0])->Member("line")->number, 2);
}

// With --keep-going a rejected line is an answer like any other; a file that cannot be read or
// output that cannot be written still fails.
TEST(BatchContractTest, KeepGoingLeavesFailureToReadingAndWriting) {
    const struct {
        std::vector<std::string> args;
        std::string input;
        int status;
        std::size_t answers;
    } cases[] = {
        {{"--keep-going"}, "05/21/94,01/15/60\nx\n02/29/93,1/1/1\n\"a\n", 0, 4},
        {{"--keep-going", "--explain"}, "x\n05/21/94,01/15/60\n", 0, 2},
        {{"--keep-going", "--header"}, "you,partner\nx\n", 0, 1},
        {{"--keep-going"}, "05/21/94,01/15/60\n", 0, 1},
        {{}, "05/21/94,01/15/60\nx\n", 1, 2},
        {{"--keep-going", "/nonexistent/pairs.csv"}, "", 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        const ProgramResult r = Batch(c.input, c.args);
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(SplitOutput(r.out).size(), c.answers);
    }
    // Output that cannot be written.
    const ProgramResult full = RunProgram(
        {"/bin/sh", "-c", std::string(PAIRLORE_CLI) + " --batch --keep-going > /dev/full"},
        "05/21/94,01/15/60\n");
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("cannot write standard output"), std::string::npos) << full.err;
}

}  // namespace
