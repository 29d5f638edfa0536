#include "platform/text_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/system_font.h"
#include "platform/window_handle.h"

namespace {

// Room around the text inside the field: its frame and the document's margin on each side.
constexpr int kTextMargin = 12;

// The machine's fixed font at the size of the rest, if its columns line up.
QFont FixedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(SystemFont().pixelSize());
    return FixedWidthFont(font);
}

// Big enough to show the whole text where the screen allows it.
QSize FieldSize(const QPlainTextEdit& field, const QString& text) {
    const QFontMetrics metrics(field.font());
    const QStringList lines = text.split(u'\n');
    int width = 0;
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line));
    QSize size(width + 2 * kTextMargin,
               static_cast<int>(lines.size()) * metrics.lineSpacing() + 2 * kTextMargin);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size() * 8 / 10;
        size = size.boundedTo(room);
    }
    return size;
}

}  // namespace

void ShowTextWindow(HWND owner, LPCSTR text, LPCSTR caption) {
    EnsureSystemFont();
    QWidget* ownerWidget = WindowWidget(owner);
    QDialog window(ownerWidget ? ownerWidget->window() : nullptr);
    window.setObjectName(QStringLiteral("TextWindow"));
    window.setWindowTitle(QString::fromUtf8(caption ? caption : ""));
    window.setWindowModality(ownerWidget ? Qt::WindowModal : Qt::ApplicationModal);

    const QString content = QString::fromUtf8(text ? text : "");
    auto* field = new QPlainTextEdit(&window);
    field->setObjectName(QStringLiteral("Text"));
    field->setAccessibleName(window.windowTitle());
    field->setFont(FixedFont());
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    field->setReadOnly(true);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    field->setPlainText(content);
    field->setMinimumSize(FieldSize(*field, content));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &window);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("&OK"));
    ok->setIcon(QIcon());  // a plain word button, like the message boxes'
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);

    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    field->setFocus(Qt::OtherFocusReason);
    window.exec();
}
