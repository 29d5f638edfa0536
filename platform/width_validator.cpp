#include "platform/width_validator.h"

#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

// The edit's own margin on either side of its text, inside its contents rectangle.
constexpr int kEditTextMargin = 2;
constexpr int kCaretWidth = 1;

}  // namespace

WidthValidator::WidthValidator(QLineEdit& edit) : QValidator(&edit), edit_(edit) {}

QValidator::State WidthValidator::validate(QString& input, int&) const {
    const int width = edit_.fontMetrics().horizontalAdvance(input);
    return width <= VisibleTextWidth(edit_) ? Acceptable : Invalid;
}

int VisibleTextWidth(const QLineEdit& edit) {
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.rect = edit.rect();
    option.lineWidth = edit.hasFrame()
                           ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, &edit)
                               .marginsRemoved(edit.textMargins());
    return contents.width() - 2 * kEditTextMargin - kCaretWidth;
}
