#pragma once
// Pictures as the tests compare them: PNG data read back, and pixels told apart.

#include <QByteArray>
#include <QImage>

// The picture a PNG holds, in 32-bit RGB; a null image when it holds none.
QImage DecodedPng(const QByteArray& png);
// How many pixels differ; -1 when the sizes do.
long DifferentPixels(const QImage& a, const QImage& b);
