#include "tests/support/pictures.h"

QImage DecodedPng(const QByteArray& png) {
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
}

long DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    long different = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            different += a.pixel(x, y) != b.pixel(x, y);
    }
    return different;
}
