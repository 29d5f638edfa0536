/*
 * Running loops share one list and one flag, so a single call can unwind the whole nest.
 */
#include "platform/event_loops.h"

#include <QEventLoop>
#include <algorithm>
#include <vector>

namespace {

std::vector<QEventLoop*> running;
bool ending = false;

}  // namespace

bool RunEventLoop(QEventLoop*& slot) {
    if (ending) return false;
    QEventLoop loop;
    slot = &loop;
    running.push_back(&loop);
    loop.exec();
    std::erase(running, &loop);
    slot = nullptr;
    // The flag tells an owner's exit of the loop from the program's end.
    return !ending;
}

void EndProgram() {
    ending = true;
    for (QEventLoop* loop : running)
        loop->exit();
}

bool ProgramEnding() {
    return ending;
}

void ResetProgramEnd() {
    ending = false;
}
