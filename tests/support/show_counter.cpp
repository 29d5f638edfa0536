#include "tests/support/show_counter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

ShowCounter::ShowCounter(const QString& name) : name_(name) {
    QCoreApplication::instance()->installEventFilter(this);
}

ShowCounter::~ShowCounter() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool ShowCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == name_) {
        ++count_;
    }
    return false;
}
