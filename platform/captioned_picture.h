#pragma once
// A window's picture with a caption band under it: the picture as it paints, pixel for pixel,
// and beneath it lines of text that say what the picture alone cannot, in the window's own font
// and colours, so that the picture can travel without its window.

#include <string>
#include <vector>

#include "platform/windows_object.h"

// The window's picture (RenderPaintPng) with a band under it that holds `caption`, a line each,
// centred, in the paint font, in the window's text colour on its background colour, as a PNG
// file's bytes. Without lines there is no band; empty for a window that is not built.
std::string RenderCaptionedPng(TWindowsObject& window, const std::vector<std::string>& caption);
