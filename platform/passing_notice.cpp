#include "platform/passing_notice.h"

#include <QAccessible>
#include <QApplication>
#include <QToolTip>
#include <QWidget>

#include "platform/window_handle.h"

namespace {

// The tip's own window, as the toolkit names it.
QWidget* TipWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

// The toolkit keeps a tip's appearing from assistive technology (some readers would speak a
// tip twice); a notice is news, so its appearing is told, which is what a screen reader speaks
// a tip on.
void Announce(QWidget& tip, const QString& text) {
    tip.setAccessibleName(text);
    QAccessibleEvent shown(&tip, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace

void SetWindowTip(HWND window, LPCSTR text) {
    if (QWidget* widget = WindowWidget(window)) {
        widget->setToolTip(text ? QString::fromUtf8(text) : QString());
    }
}

void ShowPassingNotice(HWND window, LPCSTR text, int milliseconds) {
    QWidget* widget = WindowWidget(window);
    if (!widget || !text) return;
    const QString notice = QString::fromUtf8(text);
    const QPoint centre = widget->rect().center();
    QToolTip::showText(widget->mapToGlobal(centre), notice, widget, {}, milliseconds);
    if (QWidget* tip = TipWindow()) Announce(*tip, notice);
}
