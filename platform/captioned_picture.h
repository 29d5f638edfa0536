#pragma once
// A window's picture with a caption band under it: the picture as it paints, pixel for pixel,
// and beneath it lines of text that say what the picture alone cannot, in the window's own font
// and colours, so that the picture can travel without its window.

#include <QImage>
#include <string>
#include <vector>

#include "platform/windows_object.h"

// The band's margin around its lines, in pixels.
inline constexpr int kCaptionMargin = 8;

// The window's picture (RenderPaintImage) with a band under it that holds `caption`, a line each,
// centred, in the paint font, in the window's text colour on its background colour. Without
// lines there is no band; a null image for a window that is not built.
QImage RenderCaptionedImage(TWindowsObject& window, const std::vector<std::string>& caption);
// The same picture as a PNG file's bytes; empty for a window that is not built.
std::string RenderCaptionedPng(TWindowsObject& window, const std::vector<std::string>& caption);
