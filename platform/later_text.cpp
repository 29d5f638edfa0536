#include "platform/later_text.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// How often the text is asked for while it is not ready.
constexpr int kAskingMilliseconds = 50;
// The time one turn of the event loop gives to putting the text in, and the lines put in at once.
constexpr int kTurnMilliseconds = 30;
constexpr int kLinesAtOnce = 2000;

QWidget* WorkingPage(const QString& meanwhile, QWidget* parent) {
    auto* page = new QWidget(parent);
    page->setObjectName(QStringLiteral("Working"));
    auto* label = new QLabel(meanwhile, page);
    auto* bar = new QProgressBar(page);
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setAccessibleName(meanwhile);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(label);
    layout->addWidget(bar);
    layout->addStretch(1);
    return page;
}

// The text once it is ready, and how much of it is in the field.
struct Filling {
    std::function<std::optional<std::string>()> later;
    bool ready = false;
    QString text;
    qsizetype at = 0;
};

// Whether the text is ready, asking for it once more when it is not.
bool Ready(Filling& filling) {
    if (filling.ready) return true;
    std::optional<std::string> text = filling.later();
    if (!text) return false;
    filling.ready = true;
    filling.text = QString::fromStdString(*text);
    return true;
}

// Puts the text in, kLinesAtOnce lines at a time, for up to kTurnMilliseconds; true once all of
// it is in.
bool PutIn(Filling& filling, QPlainTextEdit& field) {
    QElapsedTimer turn;
    turn.start();
    QTextCursor end(field.document());
    end.movePosition(QTextCursor::End);
    while (filling.at < filling.text.size()) {
        if (turn.elapsed() >= kTurnMilliseconds) return false;
        qsizetype to = filling.at;
        for (int line = 0; line < kLinesAtOnce && to < filling.text.size(); ++line) {
            const qsizetype next = filling.text.indexOf(u'\n', to);
            to = next < 0 ? filling.text.size() : next + 1;
        }
        end.insertText(filling.text.mid(filling.at, to - filling.at));
        filling.at = to;
    }
    return true;
}

}  // namespace

QWidget* LaterTextPage(QPlainTextEdit* field, const QString& meanwhile,
                       std::function<std::optional<std::string>()> later, QWidget* parent) {
    auto* stack = new QStackedWidget(parent);
    stack->addWidget(WorkingPage(meanwhile, stack));
    field->setParent(stack);
    field->document()->setUndoRedoEnabled(false);  // nothing the user can undo
    stack->addWidget(field);
    auto filling = std::make_shared<Filling>();
    filling->later = std::move(later);
    auto* turns = new QTimer(stack);
    const auto turn = [stack, field, turns, filling] {
        if (!Ready(*filling)) return;
        turns->setInterval(0);
        if (!PutIn(*filling, *field)) return;
        turns->stop();
        stack->setCurrentWidget(field);
    };
    QObject::connect(turns, &QTimer::timeout, stack, turn);
    turns->start(kAskingMilliseconds);
    turn();
    return stack;
}
