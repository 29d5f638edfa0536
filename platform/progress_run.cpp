#include "platform/progress_run.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTimer>

#include <cmath>

#include "platform/accessibility.h"
#include "platform/owned_by_widget.h"
#include "platform/system_font.h"
#include "platform/toolkit_dialog.h"
#include "platform/window_handle.h"

namespace {

// Work this short shows no window.
constexpr int kQuietMilliseconds = 100;
// The time one turn of the loop gives to the work, short enough that keys and paints wait
// no longer than a frame or two.
constexpr int kTurnMilliseconds = 30;
constexpr int kSteps = 1000;

// Steps until `step` is done or `milliseconds` have passed; true when it is done.
bool StepFor(int milliseconds, const std::function<bool(double&)>& step, double& done) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < milliseconds) {
        if (!step(done)) return true;
    }
    return false;
}

// How much is done, or, for work that cannot tell, a bar that shows it goes on.
void ShowDone(QProgressDialog& window, double done) {
    if (done < 0) {
        window.setRange(0, 0);
    } else {
        window.setRange(0, kSteps);
        window.setValue(static_cast<int>(std::lround(done * kSteps)));
    }
}

}  // namespace

bool RunInSteps(HWND owner, const char* caption, const char* label,
                const std::function<bool(double& done)>& step) {
    return RunInStepsOver(WindowWidget(owner), caption, label, step);
}

bool RunInStepsOver(QWidget* ownerWidget, const char* caption, const char* label,
                    const std::function<bool(double& done)>& step) {
    double done = 0;
    if (StepFor(kQuietMilliseconds, step, done)) return true;
    EnsureSystemFont();
    UsePlatformAccessibility();
    QProgressDialog window(QString::fromUtf8(label ? label : ""), QStringLiteral("&Cancel"), 0,
                           kSteps, ownerWidget ? ownerWidget->window() : nullptr);
    window.setObjectName(QStringLiteral("ProgressWindow"));
    window.setWindowTitle(QString::fromUtf8(caption ? caption : ""));
    window.setWindowModality(ownerWidget ? Qt::WindowModal : Qt::ApplicationModal);
    window.setAutoClose(false);
    window.setAutoReset(false);
    window.setMinimumDuration(0);
    // The bar is read out by what it measures.
    if (auto* bar = window.findChild<QProgressBar*>()) bar->setAccessibleName(window.labelText());
    bool finished = false;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, &window, [&] {
        // Esc cancels through the window's own shortcut, which tells no one.
        if (window.wasCanceled()) return window.reject();
        finished = StepFor(kTurnMilliseconds, step, done);
        ShowDone(window, done);
        if (finished) window.accept();
    });
    QObject::connect(&window, &QProgressDialog::canceled, &window, [&] {
        turns.stop();
        window.reject();
    });
    ShowDone(window, done);
    turns.start(0);
    RunToolkitDialog(window);
    turns.stop();
    return finished;
}
