#include "platform/system_font.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <cmath>

#include "platform/resources.h"

namespace {

// The family of a font file among the resources; empty when there is none or it cannot load.
QString LoadFontFamily(const char* file) {
    const int id = file ? QFontDatabase::addApplicationFont(QString::fromUtf8(file)) : -1;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

QFont LoadSystemFont() {
    QFont font;
    const QString family = LoadFontFamily(Resources().systemFont);
    if (!family.isEmpty()) font = QFont(family);
    font.setPixelSize(kSystemFontPixelSize);
    return font;
}

// Whether every printable ASCII character takes the same room: what keeps columns in line,
// whatever the font calls itself (fontconfig's "monospace" need not say it is fixed-pitch).
bool HasEqualAdvances(const QFont& font) {
    const QFontMetricsF metrics(font);
    const qreal space = metrics.horizontalAdvance(QChar(u' '));
    for (char16_t c = u'!'; c <= u'~'; ++c) {
        if (std::abs(metrics.horizontalAdvance(QChar(c)) - space) > 1.0 / 64) return false;
    }
    return space > 0;
}

}  // namespace

QFont SystemFont() {
    static const QFont font = LoadSystemFont();
    return font;
}

QFont FixedWidthFont(const QFont& preferred) {
    if (HasEqualAdvances(preferred)) return preferred;
    static const QString family = LoadFontFamily(Resources().fixedFont);
    if (family.isEmpty()) return preferred;
    QFont font(family);
    font.setPixelSize(preferred.pixelSize() > 0 ? preferred.pixelSize() : kSystemFontPixelSize);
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
