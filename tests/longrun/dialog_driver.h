#pragma once
// Answers the program's modal dialogs as a person at the keyboard would, from a timer that
// runs inside their modal loops: types the dates, presses OK or Enter, dismisses the message
// boxes, paints the result dialog and checks what it painted, then presses its OK.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

#include "reading_plan.h"

class QWidget;

class DialogDriver : public QObject {
  public:
    // Called while the result dialog is open, with its window, to check it.
    using ResultCheck = std::function<void(QWidget& resultDialog)>;

    DialogDriver();

    // The next reading to answer; comp() is called after this.
    void Expect(const ReadingPlan& plan, ResultCheck check);
    // True once the reading reached the result dialog and pressed its OK.
    bool Finished() const { return phase_ == Phase::Finished; }
    int Paints() const { return paints_; }

  private:
    enum class Phase {
        Entry,
        AwaitRejection,
        Retype,
        AwaitResult,
        AwaitHelp,
        HelpClosed,
        Finished
    };

    void Tick();
    void AnswerEntry(QWidget& entry);
    void AnswerMessageBox(QWidget& box);
    void AnswerResult(QWidget& result);
    void TypePartnerAndConfirm(QWidget& entry, const std::string& text);
    void Fail(const QString& what);

    QTimer timer_;
    QElapsedTimer sinceStart_;
    ReadingPlan plan_;
    ResultCheck check_;
    Phase phase_ = Phase::Finished;
    int paints_ = 0;
};
