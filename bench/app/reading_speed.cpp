// How quickly a reading shows its result, and whether a long run of readings grows the
// program's memory. Drives the real windows: the entry dialog's OK is clicked, and the time is
// taken once the result dialog's first paint has run.
//   bench_app_reading [READINGS]
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/tcalc.h"
#include "app/tcalc_app.h"
#include "platform/dialog_window.h"
#include "platform/qt_bridge.h"
#include "platform/resources.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"

namespace {

// Partners for the stored own date 05/21/94, so the readings land on different scores.
const char* const kPartners[] = {"01/15/60", "04/02/58", "10/26/49", "07/11/42",
                                 "08/30/83", "07/04/76", "03/10/06", "11/13/67"};

long PeakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    }
    return -1;
}

void Click(QWidget& window, int id) {
    if (auto* button = qobject_cast<QAbstractButton*>(ControlOf(WindowOfWidget(&window), id))) {
        button->click();
    }
}

// Answers each dialog as it comes up and times the step from OK to the painted result.
class Driver : public QObject {
  public:
    int reading = 0;
    std::vector<double> okToPaintedMs;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || !widget->isWindow()) return false;
        const QString name = widget->objectName();
        if (event->type() == QEvent::Show && (name == "DIALOG_2" || name == "DIALOG_4")) {
            QTimer::singleShot(0, widget, [this, widget] { Enter(*widget); });
        }
        if (event->type() == QEvent::Paint && name == "DIALOG_3" && clock_.isValid()) {
            // The paint itself runs here, so the time taken after it includes it.
            const bool handled = static_cast<QObject*>(widget)->event(event);
            okToPaintedMs.push_back(static_cast<double>(clock_.nsecsElapsed()) / 1e6);
            clock_.invalidate();
            QTimer::singleShot(0, widget, [widget] { Click(*widget, IDOK); });
            return handled;
        }
        return false;
    }

  private:
    void Enter(QWidget& entry) {
        if (auto* own = qobject_cast<QLineEdit*>(ControlOf(WindowOfWidget(&entry), 201))) {
            if (own->text().isEmpty()) own->setText("05/21/94");
        }
        if (auto* partner = qobject_cast<QLineEdit*>(ControlOf(WindowOfWidget(&entry), 202))) {
            partner->setText(kPartners[reading % std::size(kPartners)]);
        }
        clock_.start();
        Click(entry, IDOK);
    }

    QElapsedTimer clock_;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    return values[index];
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    UseResources(ProgramResources());
    const int readings = argc > 1 ? std::max(2, std::atoi(argv[1])) : 1000;

    static char commandLine[] = "";
    TCalcApp app("Calc", nullptr, nullptr, commandLine, SW_SHOWNORMAL);
    app.InitMainWindow();
    auto* main = dynamic_cast<TCalc*>(app.MainWindow);
    if (!main || !main->Create()) {
        std::fprintf(stderr, "bench_app_reading: the main window cannot be built\n");
        return 1;
    }
    ShowDialogWindow(*main, SW_SHOWNORMAL);
    QWidget& mainWindow = *WindowWidget(main->HWindow);

    Driver driver;
    application.installEventFilter(&driver);
    long peakAfterFirst = 0;
    for (driver.reading = 0; driver.reading < readings; ++driver.reading) {
        Click(mainWindow, kCompatibilityButtonId);
        if (driver.reading == 0) peakAfterFirst = PeakResidentKiB();
    }
    const long peakAfterAll = PeakResidentKiB();
    application.removeEventFilter(&driver);

    const std::vector<double>& times = driver.okToPaintedMs;
    if (static_cast<int>(times.size()) != readings) {
        std::fprintf(stderr, "bench_app_reading: %zu of %d results were painted\n", times.size(),
                     readings);
        return 1;
    }
    std::printf("platform %s, %d readings\n", qPrintable(QApplication::platformName()), readings);
    std::printf(
        "OK press to result painted: median %.3f ms, 95th %.3f ms, max %.3f ms "
        "(first %.3f ms; budget 16 ms)\n",
        Percentile(times, 0.5), Percentile(times, 0.95), Percentile(times, 1.0), times[0]);
    std::printf(
        "peak memory: %ld KiB after 1 reading, %ld KiB after %d, growth %ld KiB "
        "(budget 1024 KiB)\n",
        peakAfterFirst, peakAfterAll, readings, peakAfterAll - peakAfterFirst);
    return 0;
}
