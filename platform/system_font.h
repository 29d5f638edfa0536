#pragma once
// The one font every control and every paint uses.

#include <QFont>

// Pixel size of the system font: the longest template texts still fit their boxes.
inline constexpr int kSystemFontPixelSize = 12;

// Loads the resource table's font file on first use and makes it the application's font.
void EnsureSystemFont();
QFont SystemFont();
// `preferred` when each printable character takes the same room in it, else the resource
// table's fixed-width font at the same size (or `preferred` again, where the table has none).
QFont FixedWidthFont(const QFont& preferred);
// The same font as paint device contexts draw it: without antialiasing, like all their output,
// and hinted alike on every screen, so that a picture's text is the same wherever it is made.
QFont PaintFont();
