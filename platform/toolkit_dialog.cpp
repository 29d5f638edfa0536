#include "platform/toolkit_dialog.h"

#include <QDialog>
#include <QEventLoop>

#include "platform/event_loops.h"
#include "platform/screen_placement.h"
#include "platform/window_loss.h"

int RunToolkitDialog(QDialog& dialog) {
    WatchForLostWindows();
    dialog.setResult(QDialog::Rejected);
    if (ProgramEnding()) return QDialog::Rejected;
    QEventLoop* loop = nullptr;
    const QMetaObject::Connection finished = QObject::connect(&dialog, &QDialog::finished, [&loop] {
        if (loop) loop->exit();
    });
    dialog.show();
    KeepShownWindowInsideScreen(dialog);
    if (!RunEventLoop(loop)) dialog.reject();
    QObject::disconnect(finished);
    return dialog.result();
}
