#include "platform/text_window.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextBlock>
#include <QVBoxLayout>
#include <cmath>

#include "platform/system_font.h"
#include "platform/toolkit_dialog.h"
#include "platform/window_handle.h"

namespace {

// The fixed font of the machine at the size of the rest, if its columns line up.
QFont FixedFont() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(SystemFont().pixelSize());
    return FixedWidthFont(font);
}

// A read-only text field whose preferred size shows its whole text without scroll bars, with
// whatever frame and margins the style gives it; smaller, it scrolls.
class TextField : public QPlainTextEdit {
  public:
    // Without scroll bars until shown: sized while small, the field would keep both, each
    // taking the room the other would need to go.
    explicit TextField(QWidget* parent) : QPlainTextEdit(parent) {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    QSize sizeHint() const override {
        // The same sums the field makes when it decides whether to show its scroll bars.
        const QTextDocument& doc = *document();
        int height = 0;
        for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
            height += static_cast<int>(blockBoundingRect(block).height());
        const int margin = static_cast<int>(std::ceil(doc.documentMargin()));
        const auto width =
            static_cast<int>(std::ceil(doc.documentLayout()->documentSize().width()));
        const int frame = 2 * frameWidth();
        return {width + frame + kSlack, height + margin + 1 + frame + kSlack};
    }

  protected:
    void showEvent(QShowEvent* event) override {
        QPlainTextEdit::showEvent(event);
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

  private:
    static constexpr int kSlack = 2;  // against rounding in the field's own sums
};

// The whole text where the screen allows it.
QSize WindowSize(const QDialog& window) {
    QSize size = window.sizeHint();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        size = size.boundedTo(screen->availableGeometry().size() * 8 / 10);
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
    auto* field = new TextField(&window);
    field->setObjectName(QStringLiteral("Text"));
    field->setAccessibleName(window.windowTitle());
    // The area the text is shown in is a part of its own to screen readers.
    field->viewport()->setAccessibleName(window.windowTitle());
    field->setFont(FixedFont());
    field->setLineWrapMode(QPlainTextEdit::NoWrap);
    field->setReadOnly(true);
    field->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    field->setPlainText(content);
    const QFontMetrics metrics(field->font());
    field->setMinimumSize(20 * metrics.averageCharWidth(), 4 * metrics.lineSpacing());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &window);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setText(QStringLiteral("&OK"));
    ok->setIcon(QIcon());  // a plain word button, like the message boxes'
    ok->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &window, &QDialog::accept);

    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(field);
    layout->addWidget(buttons);
    field->setFocus(Qt::OtherFocusReason);
    window.ensurePolished();
    window.resize(WindowSize(window));
    RunToolkitDialog(window);
}
