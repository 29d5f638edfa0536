#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

void SetClipboardContent(std::string_view text, std::string_view png) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    auto* content = new QMimeData;
    content->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (!png.empty()) {
        content->setData(QStringLiteral("image/png"),
                         QByteArray(png.data(), static_cast<qsizetype>(png.size())));
    }
    clipboard->setMimeData(content);  // the clipboard owns it from here on
}
