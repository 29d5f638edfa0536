#include "platform/static_widgets.h"

#include <QPainter>

namespace {

constexpr int kIconSize = 32;

int PaletteIndex(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
    return -1;
}

}  // namespace

QImage IconPicture(const IconImage& icon) {
    QImage picture(kIconSize, kIconSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    for (int y = 0; y < kIconSize; ++y) {
        const char* row = icon.rows[static_cast<std::size_t>(y)];
        for (int x = 0; row && x < kIconSize && row[x] != '\0'; ++x) {
            const int index = PaletteIndex(row[x]);
            if (index < 0) continue;
            picture.setPixel(x, y, 0xff000000u | icon.palette[static_cast<std::size_t>(index)]);
        }
    }
    return picture;
}

IconWidget::IconWidget(const IconImage& icon, QWidget* parent)
    : QWidget(parent), picture_(IconPicture(icon)) {}

void IconWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), picture_);
}

FrameWidget::FrameWidget(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void FrameWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int w = width();
    const int h = height();
    painter.fillRect(0, 0, w, 1, Qt::black);
    painter.fillRect(0, h - 1, w, 1, Qt::black);
    painter.fillRect(0, 0, 1, h, Qt::black);
    painter.fillRect(w - 1, 0, 1, h, Qt::black);
}
