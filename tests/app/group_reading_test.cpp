// Group Reading...: a file of people read from the main window's menu, against what
// `pairlore-cli --group` answers for the same file.

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>
#include <chrono>
#include <string>
#include <vector>

#include "result/group_reading_window.h"
#include "support.h"
#include "tests/support/pictures.h"
#include "tests/support/popup_wait.h"
#include "tests/support/run_program.h"

namespace {

// Where a right click on the main window asks for its menu: beside the buttons.
constexpr QPoint kMenuClick(200, 160);

// A header, the usual lines, both forms of date, quotes, and lines that are no person.
constexpr std::string_view kGroup =
    "name,birthdate\n"
    "Ann,05/21/1994\n"
    "Bob,1990-03-02\n"
    "Cy,13/45/1990\n"
    "Dee,07/04/1988\r\n"
    "\"Eve, the second\",\"01/02/1991\"\n"
    "\n"
    "Fay\n"
    ",03/03/1983\n"
    "Gus,11/30/1975,extra\n"
    "Hal,02/29/1993\n"
    "Ida,12/12/1962\n"
    "Jo,08/08/1970\n"
    "Kim,1985-06-15\n";

// What the window shows, as the command line would print it.
struct Shown {
    QString best;     // "Ann (05/21/1994)\n  +2  Bob (1990-03-02)\n" for each row, as --top 1
    QString pairs;    // the Pairs page
    QString notRead;  // the Lines not read page
    QString caption;
};

QString Cell(const QAbstractItemModel& model, int row, int column) {
    return model.data(model.index(row, column)).toString();
}

// The Pairs page's text field, empty until the pairing is worked out.
QPlainTextEdit* PairsField(QWidget& window) {
    for (QPlainTextEdit* page : window.findChildren<QPlainTextEdit*>(QStringLiteral("Page"))) {
        if (page->accessibleName() == "Pairs") return page;
    }
    ADD_FAILURE() << "no Pairs page";
    return nullptr;
}

// Whether the Pairs page says the pairing is still worked out, over a bar named for it.
bool StillPairing(QWidget& window) {
    const auto* working = window.findChild<QWidget*>(QStringLiteral("Working"));
    if (!working) return false;
    const auto* stack = qobject_cast<QStackedWidget*>(working->parentWidget());
    const auto* label = working->findChild<QLabel*>();
    const auto* bar = working->findChild<QProgressBar*>();
    return stack && stack->currentWidget() == working && label && bar &&
           label->text() == "Pairing everyone off..." && bar->accessibleName() == label->text();
}

// The Pairs page's text once the pairing is worked out and all of it is in the page, with time
// for ten thousand people under the sanitizers.
QString PairsOnceWorkedOut(QWidget& window) {
    QPlainTextEdit* field = PairsField(window);
    if (!field) return {};
    const auto shown = [field] {
        const auto* stack = qobject_cast<QStackedWidget*>(field->parentWidget());
        return stack && stack->currentWidget() == field;
    };
    EXPECT_TRUE(QTest::qWaitFor(shown, 120'000)) << "the pairs never came";
    return field->toPlainText();
}

Shown ShownIn(QWidget& window) {
    Shown shown;
    shown.caption = window.windowTitle();
    const auto* table = window.findChild<QTableView*>(QStringLiteral("Table"));
    if (!table) {
        ADD_FAILURE() << "no table";
        return shown;
    }
    const QAbstractItemModel& model = *table->model();
    for (int row = 0; row < model.rowCount(); ++row) {
        shown.best += Cell(model, row, 0) + " (" + Cell(model, row, 1) + ")\n";
        shown.best += "  " + Cell(model, row, 4) + "  " + Cell(model, row, 2) + " (" +
                      Cell(model, row, 3) + ")\n";
    }
    for (const QPlainTextEdit* page :
         window.findChildren<QPlainTextEdit*>(QStringLiteral("Page"))) {
        if (page->accessibleName().startsWith("Lines not read"))
            shown.notRead = page->toPlainText();
    }
    shown.pairs = PairsOnceWorkedOut(window);
    return shown;
}

ProgramResult Cli(const std::string& file, const std::string& option) {
    return RunProgram({PAIRLORE_CLI, "--group", "--header", option, file});
}

// The command line's complaints, "pairlore-cli: line 4 (Cy): ...", as "line 4 (Cy): ...".
QString WithoutProgramName(const std::string& err) {
    QStringList lines = QString::fromStdString(err).split('\n', Qt::SkipEmptyParts);
    for (QString& line : lines)
        line.remove(0, QStringLiteral("pairlore-cli: ").size());
    return lines.join('\n') + '\n';
}

// `count` people of many birthdates, a line each: "P7,1917-01-10".
std::string ManyPeople(int count) {
    std::string lines;
    lines.reserve(static_cast<std::size_t>(count) * 20);
    for (int i = 0; i < count; ++i) {
        lines += 'P';
        lines += std::to_string(i);
        lines += ",19";
        lines += std::to_string(10 + i % 90);
        lines += "-0";
        lines += std::to_string(1 + i / 90 % 9);
        lines += '-';
        lines += std::to_string(10 + i / 810 % 19);
        lines += '\n';
    }
    return lines;
}

class GroupReadingTest : public ProgramTest {
  protected:
    std::string GroupFile(std::string_view text, const char* name = "group.csv") {
        std::string path = folder_.Path() + "/" + name;
        WriteWholeFile(path, text);
        return path;
    }

    // Reads `path` as the menu does once it is chosen; `act` runs on the window of answers,
    // which Esc then closes.
    void Read(const std::string& path, const std::function<void(QWidget&)>& act) {
        bool came = false;
        WhenModal("TableWindow", [&](QWidget& window) {
            came = true;
            act(window);
            QTest::keyClick(&window, Qt::Key_Escape);
        });
        ReadGroupFile(Main().HWindow, path, Main().BirthYears);
        EXPECT_TRUE(came) << "no window of answers";
    }

    TemporaryFolder folder_;
};

TEST_F(GroupReadingTest, ShowsTheBestMatchesAndThePairsOfTheCommandLine) {
    const std::string path = GroupFile(kGroup);
    const ProgramResult top = Cli(path, "--top=1");
    const ProgramResult pairs = Cli(path, "--pairs");
    ASSERT_FALSE(top.out.empty()) << top.err;
    ASSERT_FALSE(pairs.out.empty()) << pairs.err;
    Read(path, [&](QWidget& window) {
        const Shown shown = ShownIn(window);
        EXPECT_EQ(shown.best.toStdString(), top.out);
        EXPECT_EQ(shown.pairs.toStdString(), pairs.out);
        EXPECT_EQ(shown.caption, "Group Reading of group.csv: 7 people");
    });
}

TEST_F(GroupReadingTest, ShowsThePictureOfTheCommandLine) {
    const std::string path = GroupFile(kGroup);
    const std::string png = folder_.Path() + "/matrix.png";
    const ProgramResult painted =
        RunProgram({PAIRLORE_CLI, "--group", "--header", "--matrix", "--png", png, path});
    const QImage expected = DecodedPng(QByteArray::fromStdString(ReadWholeFile(png)));
    ASSERT_FALSE(expected.isNull()) << painted.err;
    Read(path, [&](QWidget& window) {
        auto* area = window.findChild<QScrollArea*>(QStringLiteral("Picture"));
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->accessibleName(), "Picture");
        const auto* label = qobject_cast<QLabel*>(area->widget());
        ASSERT_NE(label, nullptr);
        const QImage shown = label->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(DifferentPixels(shown, expected.convertToFormat(QImage::Format_RGB32)), 0);
    });
}

TEST_F(GroupReadingTest, ListsTheLinesNotReadByNumber) {
    const std::string path = GroupFile(kGroup);
    const ProgramResult top = Cli(path, "--top=1");
    ASSERT_FALSE(top.err.empty());
    Read(path, [&](QWidget& window) {
        const Shown shown = ShownIn(window);
        EXPECT_EQ(shown.notRead, WithoutProgramName(top.err));
        EXPECT_TRUE(shown.notRead.startsWith("line 4 (Cy): birthdate '13/45/1990'"))
            << shown.notRead.toStdString();
    });
}

TEST_F(GroupReadingTest, AFileWithoutAHeaderIsReadFromItsFirstLine) {
    const std::string path = GroupFile(kGroup.substr(kGroup.find('\n') + 1));
    const ProgramResult top = RunProgram({PAIRLORE_CLI, "--group", "--top=1", path});
    ASSERT_FALSE(top.out.empty()) << top.err;
    Read(path, [&](QWidget& window) { EXPECT_EQ(ShownIn(window).best.toStdString(), top.out); });
}

// A file of no one, or of one line that is no person, shows an empty table and no pairs.
TEST_F(GroupReadingTest, AFileOfNoOneShowsAnEmptyTable) {
    for (const std::string_view text : {std::string_view(), std::string_view("name,birthdate\n")}) {
        Read(GroupFile(text), [&](QWidget& window) {
            EXPECT_EQ(window.windowTitle(), "Group Reading of group.csv: 0 people");
            const auto* table = window.findChild<QTableView*>(QStringLiteral("Table"));
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(table->model()->rowCount(), 0);
            EXPECT_EQ(ShownIn(window).pairs, "total: 0 over 0 pairs\n");
            EXPECT_EQ(window.findChild<QScrollArea*>(QStringLiteral("Picture")), nullptr);
        });
    }
}

TEST_F(GroupReadingTest, TheFilterFindsAName) {
    Read(GroupFile(kGroup), [&](QWidget& window) {
        auto* filter = window.findChild<QLineEdit*>(QStringLiteral("Filter"));
        auto* table = window.findChild<QTableView*>(QStringLiteral("Table"));
        ASSERT_TRUE(filter && table);
        EXPECT_EQ(window.focusWidget(), filter) << "the filter has the focus";
        EXPECT_EQ(table->model()->rowCount(), 7);
        QTest::keyClicks(filter, "eve");
        ASSERT_EQ(table->model()->rowCount(), 1);
        EXPECT_EQ(Cell(*table->model(), 0, 0), "Eve, the second");
        filter->clear();
        EXPECT_EQ(table->model()->rowCount(), 7);
    });
}

TEST_F(GroupReadingTest, ControlsAreNamedForScreenReaders) {
    Read(GroupFile(kGroup), [&](QWidget& window) {
        auto* filter = window.findChild<QLineEdit*>(QStringLiteral("Filter"));
        auto* table = window.findChild<QTableView*>(QStringLiteral("Table"));
        auto* save = window.findChild<QPushButton*>(QStringLiteral("Save"));
        auto* close = window.findChild<QPushButton*>(QStringLiteral("Close"));
        ASSERT_TRUE(filter && table && save && close);
        EXPECT_EQ(filter->accessibleName(), "Find name");
        EXPECT_EQ(table->accessibleName(), "Best matches");
        EXPECT_EQ(save->text(), "&Save as CSV...");
        EXPECT_EQ(close->text(), "&Close");
    });
}

TEST_F(GroupReadingTest, TheMenuAsksForTheFile) {
    const std::string path = GroupFile(kGroup);
    QStringList filters;
    WhenModal("OpenFileDialog", [&](QWidget& window) {
        auto& dialog = static_cast<QFileDialog&>(window);
        filters = dialog.nameFilters();
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(path));
        QTest::keyClick(name, Qt::Key_Return);
    });
    bool came = false;
    WhenModal("TableWindow", [&](QWidget& window) {
        came = true;
        QTest::keyClick(&window, Qt::Key_Escape);
    });
    WhenPopup([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_G); });
    OpenContextMenu(MainWidget(), MenuOpener::ShiftF10, kMenuClick);
    EXPECT_TRUE(came);
    EXPECT_EQ(filters, QStringList({"CSV files (*.csv)", "All files (*)"}));
}

TEST_F(GroupReadingTest, TheListsAreSavedAsCsv) {
    const std::string saved = folder_.Path() + "/lists.csv";
    Read(GroupFile(kGroup), [&](QWidget& window) {
        WhenModal("SaveFileDialog", [&](QWidget& dialog) {
            auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(name, nullptr);
            name->setText(QString::fromStdString(saved));
            QTest::keyClick(name, Qt::Key_Return);
        });
        window.findChild<QPushButton*>(QStringLiteral("Save"))->click();
    });
    const QStringList rows = QString::fromStdString(ReadWholeFile(saved)).split("\r\n");
    ASSERT_GE(rows.size(), 9);
    EXPECT_EQ(rows[0], "list,person,birthdate,partner,partner birthdate,score");
    EXPECT_TRUE(rows[1].startsWith("best,Ann,05/21/1994,")) << rows[1].toStdString();
    EXPECT_EQ(rows.filter(QRegularExpression("^best,\"Eve, the second\",01/02/1991,")).size(), 1);
    EXPECT_EQ(rows.filter(QRegularExpression("^best,")).size(), 7);
    EXPECT_EQ(rows.filter(QRegularExpression("^pair,")).size(), 3);
    EXPECT_EQ(rows.filter(QRegularExpression("^left out,")).size(), 1);
}

TEST_F(GroupReadingTest, CancelStopsALargeFileAndShowsNothing) {
    std::string lines;
    lines.reserve(std::size_t{2'000'000} * 24);
    for (int i = 0; i < 2'000'000; ++i) {
        lines += "\"P ";
        lines += std::to_string(i);
        lines += "\",19";
        lines += std::to_string(10 + i % 90);
        lines += "-01-";
        lines += std::to_string(10 + i % 19);
        lines += '\n';
    }
    const std::string path = GroupFile(lines, "large.csv");
    // Cancel clicked, and Esc.
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey ? "Esc" : "Cancel");
        bool progressed = false;
        WhenModal("ProgressWindow", [&](QWidget& window) {
            progressed = true;
            auto* cancel = window.findChild<QPushButton*>();
            ASSERT_NE(cancel, nullptr);
            EXPECT_EQ(cancel->text(), "&Cancel");
            if (byKey) {
                QTest::keyClick(&window, Qt::Key_Escape);
            } else {
                cancel->click();
            }
        });
        bool shown = false;
        WhenModal("TableWindow", [&](QWidget&) { shown = true; });
        ReadGroupFile(Main().HWindow, path, Main().BirthYears);
        EXPECT_TRUE(progressed) << "no progress window";
        EXPECT_FALSE(shown);
        EXPECT_EQ(CancelModalWaits(), 1) << "the window of answers came";
    }
}

// From the file chosen to the window of answers shown, with a wide margin for slow machines and
// a busy suite: ten thousand people, whose best matches take some hundredths of a second on one
// core, and whose pairing, some seconds there, goes on behind the window. A time says nothing
// under the sanitizers, so it runs as a test of its own, where they are not.
TEST_F(GroupReadingTest, DISABLED_TenThousandPeopleOpenWithinFiveSeconds) {
    const std::string path = GroupFile(ManyPeople(10'000), "ten-thousand.csv");
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration took{};
    int rows = 0;
    bool pairing = false;
    Read(path, [&](QWidget& window) {
        took = std::chrono::steady_clock::now() - start;
        rows = window.findChild<QTableView*>(QStringLiteral("Table"))->model()->rowCount();
        pairing = StillPairing(window);
    });
    EXPECT_EQ(rows, 10'000);
    EXPECT_TRUE(pairing) << "the window waited for the pairing";
    EXPECT_LT(took, std::chrono::seconds(5));
    RecordProperty(
        "milliseconds",
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

// A million people are read, with the progress window where the reading takes a while, and the
// window of answers then opens with a row for each, which the filter narrows, and takes in
// their pairs without a pause a user would notice.
TEST_F(GroupReadingTest, DISABLED_AMillionPeopleAreReadWithProgress) {
    const std::string path = GroupFile(ManyPeople(1'000'000), "million.csv");
    QStringList progress;
    const auto watch = [&](QWidget& window) {
        progress += static_cast<QProgressDialog&>(window).windowTitle();
    };
    WhenModal("ProgressWindow", watch);
    const auto start = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration took{};
    Read(path, [&](QWidget& window) {
        took = std::chrono::steady_clock::now() - start;
        auto* table = window.findChild<QTableView*>(QStringLiteral("Table"));
        EXPECT_EQ(table->model()->rowCount(), 1'000'000);
        const auto filtering = std::chrono::steady_clock::now();
        QTest::keyClicks(window.findChild<QLineEdit*>(QStringLiteral("Filter")), "P99999");
        EXPECT_EQ(table->model()->rowCount(), 11);  // P99999 and P999990 to P999999
        RecordProperty("filter_milliseconds",
                       static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                            std::chrono::steady_clock::now() - filtering)
                                            .count()));
        // The pairs come in behind the window, which keeps answering meanwhile: the longest
        // the event loop went without a turn.
        QElapsedTimer sinceTurn;
        sinceTurn.start();
        qint64 longest = 0;
        QTimer turns;
        QObject::connect(&turns, &QTimer::timeout,
                         [&] { longest = std::max(longest, sinceTurn.restart()); });
        turns.start(10);
        const QString pairs = PairsOnceWorkedOut(window);
        turns.stop();
        EXPECT_TRUE(pairs.contains(" over 500000 pairs, ")) << pairs.right(100).toStdString();
        EXPECT_LT(longest, 500) << "the window did not answer for " << longest << " ms";
        RecordProperty("longest_pause_milliseconds", static_cast<int>(longest));
    });
    CancelModalWaits();
    // Each step shows its window once it has taken a tenth of a second; a machine fast enough
    // does all of a million people in less, a slower one must have shown one.
    if (took > std::chrono::seconds(1)) {
        EXPECT_FALSE(progress.isEmpty()) << "no progress window";
    }
    for (const QString& shown : progress) {
        EXPECT_TRUE(shown == "Reading million.csv" || shown.startsWith("Working Out"))
            << shown.toStdString();
    }
    RecordProperty(
        "milliseconds",
        static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

// Ten thousand people, whose pairing takes seconds: the window comes before it is done, its
// Pairs page saying so, and a save asked for meanwhile waits for the pairs behind a progress
// window, or saves nothing when that is cancelled.
TEST_F(GroupReadingTest, TheWindowComesBeforeThePairingAndASaveWaitsForIt) {
    const std::string path = GroupFile(ManyPeople(10'000), "pairs.csv");
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "waited for");
        const std::string saved = folder_.Path() + (cancel ? "/cancelled.csv" : "/saved.csv");
        QString label, caption;
        bool pairingAtFirst = false, pairingAtSave = false;
        QString pairs;
        Read(path, [&](QWidget& window) {
            pairingAtFirst = StillPairing(window);
            WhenModal("SaveFileDialog", [&](QWidget& dialog) {
                WhenModal("ProgressWindow", [&](QWidget& progress) {
                    label = static_cast<QProgressDialog&>(progress).labelText();
                    caption = progress.windowTitle();
                    pairingAtSave = StillPairing(window);
                    if (cancel) progress.findChild<QPushButton*>()->click();
                });
                auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->setText(QString::fromStdString(saved));
                QTest::keyClick(name, Qt::Key_Return);
            });
            window.findChild<QPushButton*>(QStringLiteral("Save"))->click();
            if (!cancel) pairs = PairsOnceWorkedOut(window);
        });
        EXPECT_TRUE(pairingAtFirst) << "the window waited for the pairing";
        EXPECT_TRUE(pairingAtSave);
        EXPECT_EQ(label, "Pairing everyone off...");
        EXPECT_EQ(caption, cancel ? "Saving cancelled.csv" : "Saving saved.csv");
        if (cancel) {
            EXPECT_FALSE(QFile::exists(QString::fromStdString(saved))) << "saved when cancelled";
            continue;
        }
        const QStringList rows = QString::fromStdString(ReadWholeFile(saved)).split("\r\n");
        EXPECT_EQ(rows.filter(QRegularExpression("^best,")).size(), 10'000);
        EXPECT_EQ(rows.filter(QRegularExpression("^pair,")).size(), 5'000);
        EXPECT_TRUE(pairs.endsWith(" over 5000 pairs\n")) << pairs.right(80).toStdString();
    }
}

// The window closed while the pairing goes on: the pairing is left to finish on its own, and
// the next group is read as ever.
TEST_F(GroupReadingTest, ClosingTheWindowWhileThePairingGoesOnLeavesIt) {
    bool pairing = false;
    Read(GroupFile(ManyPeople(10'000), "pairs.csv"),
         [&](QWidget& window) { pairing = StillPairing(window); });
    EXPECT_TRUE(pairing) << "closed once the pairing was done";
    const std::string path = GroupFile(kGroup);
    const ProgramResult pairs = Cli(path, "--pairs");
    Read(path, [&](QWidget& window) { EXPECT_EQ(ShownIn(window).pairs.toStdString(), pairs.out); });
}

// Past kLargestPairedGroup people, paired by their kinds as --pairs pairs them, with the upper
// bound it tells.
TEST_F(GroupReadingTest, AGroupPastTheLargestPairedIsPairedAsTheCommandLinePairsIt) {
    const std::string path = GroupFile(ManyPeople(12'001), "large.csv");
    const ProgramResult pairs = RunProgram({PAIRLORE_CLI, "--group", "--pairs", path});
    ASSERT_NE(pairs.out.find("below the upper bound"), std::string::npos) << pairs.err;
    Read(path, [&](QWidget& window) { EXPECT_EQ(ShownIn(window).pairs.toStdString(), pairs.out); });
}

}  // namespace
