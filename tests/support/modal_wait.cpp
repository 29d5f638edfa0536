#include "tests/support/modal_wait.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "tests/support/guarded_wait.h"

namespace {

constexpr int kPollMilliseconds = 2;

GuardedWaits modalWaits;

}  // namespace

void WhenModal(const QString& name, std::function<void(QWidget&)> act) {
    WhenModal(QStringList{name}, std::move(act));
}

void WhenModal(const QStringList& names, std::function<void(QWidget&)> act) {
    modalWaits.Start(
        kPollMilliseconds,
        [names]() -> QWidget* {
            QWidget* modal = QApplication::activeModalWidget();
            const bool found = modal && modal->isVisible() && names.contains(modal->objectName());
            return found ? modal : nullptr;
        },
        std::move(act),
        [names] {
            ADD_FAILURE() << "no modal window " << names.join('/').toStdString() << " came up";
            CloseModalWindows();
        });
}

int CancelModalWaits() {
    return modalWaits.Cancel();
}

void CloseModalWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal()) continue;
        auto* box = qobject_cast<QMessageBox*>(window);
        if (!box) {
            window->close();
        } else if (QAbstractButton* no = box->button(QMessageBox::No)) {
            no->click();
        } else {
            box->done(QMessageBox::Ok);
        }
    }
}
