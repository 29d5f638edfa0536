#include "platform/system_font.h"

#include <QApplication>
#include <QFontDatabase>

#include "platform/resources.h"

namespace {

QFont LoadSystemFont() {
    QFont font;
    const char* file = Resources().systemFont;
    const int id = file ? QFontDatabase::addApplicationFont(QString::fromUtf8(file)) : -1;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (!families.isEmpty()) font = QFont(families.first());
    font.setPixelSize(kSystemFontPixelSize);
    return font;
}

}  // namespace

QFont SystemFont() {
    static const QFont font = LoadSystemFont();
    return font;
}

QFont PaintFont() {
    QFont font = SystemFont();
    font.setStyleStrategy(QFont::NoAntialias);
    // Chosen, not left to the toolkit: it drops the hinting whenever the screen is scaled
    // (QT_SCALE_FACTOR, QT_FONT_DPI, ...), and a picture would then change with the screen.
    font.setHintingPreference(QFont::PreferVerticalHinting);
    return font;
}

void EnsureSystemFont() {
    static const bool applied = [] {
        QApplication::setFont(SystemFont());
        return true;
    }();
    (void)applied;
}
