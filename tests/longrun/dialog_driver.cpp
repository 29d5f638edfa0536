/*
 * Plays the user for the program's modal dialogs by polling: a timer keeps calling Tick, which
 * looks for a visible message box, result dialog or entry dialog and passes it to the matching
 * handler. What the handler does depends on phase_, which goes from Entry to AwaitResult and
 * Finished, with detours through AwaitRejection and Retype for a refused date and through
 * AwaitHelp and HelpClosed for the help box. Expect must arm the driver before the dialogs open,
 * because the call that opens them does not return until they are answered.
 */
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include "platform/qt_bridge.h"
#include "resources/resource_ids.h"

namespace {

// One reading takes milliseconds; this much means the run is stuck in some dialog.
constexpr qint64 kStuckAfterMs = 20000;

QWidget* VisibleWindow(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->objectName() == name) return w;
    }
    return nullptr;
}

// The entry dialog goes by one of two object names; the two are handled alike from here on.
QWidget* VisibleEntryDialog() {
    QWidget* entry = VisibleWindow(kEntryDialog);
    return entry ? entry : VisibleWindow(kEntryWithOwnDialog);
}

// Gives null both when the id has no such control and when the control is of another class.
template <class Control>
Control* ControlIn(QWidget& dialog, int id) {
    return qobject_cast<Control*>(ControlOf(WindowOfWidget(&dialog), id));
}

QMessageBox* VisibleMessageBox() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible()) return box;
    }
    return nullptr;
}

// Clicks and keys that may open a modal loop of their own are posted, so that this timer,
// which Qt does not fire again while its own handler runs, is free to answer that loop.
void PostClick(QPushButton* button) {
    QMetaObject::invokeMethod(button, &QPushButton::click, Qt::QueuedConnection);
}

// The edit is also the context object, so Qt drops the posted key press if the edit is destroyed
// first.
void PostEnter(QLineEdit* edit) {
    QMetaObject::invokeMethod(
        edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); }, Qt::QueuedConnection);
}

}  // namespace

DialogDriver::DialogDriver() {
    // A zero interval fires whenever the event loop has run out of pending events, including a
    // modal dialog's own loop.
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { Tick(); });
}

// Restarts the phases and the stuck clock for each reading, but not paints_, which adds up over
// all readings.
void DialogDriver::Expect(const ReadingPlan& plan, ResultCheck check) {
    plan_ = plan;
    check_ = std::move(check);
    phase_ = Phase::Entry;
    sinceStart_.start();
    timer_.start();
}

void DialogDriver::Fail(const QString& what) {
    ADD_FAILURE() << what.toStdString() << " (partner " << plan_.partner << ")";
}

void DialogDriver::Tick() {
    if (phase_ == Phase::Finished) {
        timer_.stop();
        return;
    }
    // A stuck modal loop would not return to the test, so a recorded failure could not end it; the
    // process is aborted instead.
    if (sinceStart_.elapsed() > kStuckAfterMs) {
        qFatal("longrun: a reading is stuck in phase %d", static_cast<int>(phase_));
    }
    // A message box opens over an entry or result dialog that is still visible, so it has to be
    // looked for first.
    if (QMessageBox* box = VisibleMessageBox()) {
        AnswerMessageBox(*box);
        return;
    }
    if (QWidget* result = VisibleWindow(kResultDialog)) {
        AnswerResult(*result);
        return;
    }
    if (QWidget* entry = VisibleEntryDialog()) AnswerEntry(*entry);
}

void DialogDriver::TypePartnerAndConfirm(QWidget& entry, const std::string& text) {
    auto* partner = ControlIn<QLineEdit>(entry, kPartnerBirthdateId);
    auto* ok = ControlIn<QPushButton>(entry, IDOK);
    if (!partner || !ok)
        return Fail(QStringLiteral("the entry dialog lacks the partner field or OK"));
    partner->setFocus();
    // The typed keys then replace any text already in the field instead of adding to it.
    partner->selectAll();
    QTest::keyClicks(partner, QString::fromStdString(text));
    // Typing goes through the field's own input handling, which may drop or change characters, so
    // the text is read back.
    if (partner->text().toStdString() != text) {
        Fail(QStringLiteral("the partner field holds \"%1\"").arg(partner->text()));
    }
    if (plan_.pressEnter) {
        PostEnter(partner);
    } else {
        PostClick(ok);
    }
}

// In other phases this does nothing: the dialog may still be visible for some ticks after its
// confirmation was posted, and must not be filled in twice.
void DialogDriver::AnswerEntry(QWidget& entry) {
    if (phase_ == Phase::Entry) {
        if (plan_.typeOwn) {
            auto* own = ControlIn<QLineEdit>(entry, kOwnBirthdateId);
            if (!own) return Fail(QStringLiteral("the entry dialog lacks the own field"));
            own->selectAll();
            QTest::keyClicks(own, QString::fromStdString(plan_.own));
            if (own->text().toStdString() != plan_.own) {
                Fail(QStringLiteral("the own field holds \"%1\"").arg(own->text()));
            }
        }
        // With a rejectedFirst date, that one is typed now and plan_.partner follows in Retype,
        // once the error box is answered; with none, partner is typed at once.
        const bool reject = !plan_.rejectedFirst.empty();
        TypePartnerAndConfirm(entry, reject ? plan_.rejectedFirst : plan_.partner);
        phase_ = reject ? Phase::AwaitRejection : Phase::AwaitResult;
    } else if (phase_ == Phase::Retype) {
        TypePartnerAndConfirm(entry, plan_.partner);
        phase_ = Phase::AwaitResult;
    }
}

void DialogDriver::AnswerMessageBox(QWidget& widget) {
    // The cast holds because Tick passes just what VisibleMessageBox found.
    auto& box = static_cast<QMessageBox&>(widget);
    auto* ok = qobject_cast<QPushButton*>(box.button(QMessageBox::Ok));
    if (!ok) return Fail(QStringLiteral("a message box without OK"));
    if (phase_ == Phase::AwaitRejection) {
        EXPECT_EQ(box.windowTitle().toStdString(), "Input Error");
        EXPECT_EQ(box.text().toStdString(), plan_.rejectMessage);
        // The phase moves on before the click is delivered, so a tick that still sees this box
        // takes the last branch and does not press again.
        phase_ = Phase::Retype;
    } else if (phase_ == Phase::AwaitHelp) {
        EXPECT_EQ(box.windowTitle().toStdString(), "Help");
        phase_ = Phase::HelpClosed;
    } else {
        // Pressed once already; wait for it to close.
        return;
    }
    PostClick(ok);
}

void DialogDriver::AnswerResult(QWidget& result) {
    // During AwaitHelp the result dialog is visible but the help box may not be open yet, so it is
    // left alone.
    if (phase_ != Phase::AwaitResult && phase_ != Phase::HelpClosed) return;
    check_(result);
    // A reading that asks for help is checked and counted twice, before the help box and after it
    // closes; other readings once.
    ++paints_;
    if (phase_ == Phase::AwaitResult && plan_.askHelp) {
        auto* help = ControlIn<QPushButton>(result, kHelpButtonId);
        if (!help) return Fail(QStringLiteral("the result dialog lacks Help"));
        phase_ = Phase::AwaitHelp;
        PostClick(help);
        return;
    }
    auto* ok = ControlIn<QPushButton>(result, IDOK);
    if (!ok) return Fail(QStringLiteral("the result dialog lacks OK"));
    phase_ = Phase::Finished;
    PostClick(ok);
}
