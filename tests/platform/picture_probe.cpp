// Paints a picture offscreen through the platform, with the platform tests' resources, and
// writes it as PNG to the file named by its argument: what a picture is in the surroundings
// this process was started in. With --on-screen first, the picture is the window's own as the
// screen shows it, in the screen's device pixels, its controls hidden.

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <cstdio>
#include <cstring>

#include "platform/gdi.h"
#include "platform/paint_capture.h"
#include "platform/resources.h"
#include "platform/window_handle.h"
#include "probe.h"
#include "test_resources.h"

namespace {

// Text of the system font in the two text colours, and the shapes that have edges to round.
void PaintProbe(HDC dc) {
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    const HGDIOBJ previous = SelectObject(dc, red);
    Ellipse(dc, 131, 30, 151, 50);
    const POINT heart[] = {{150, 66}, {132, 45}, {150, 36}, {167, 45}};
    Polygon(dc, heart, 4);
    TextOut(dc, 60, 107, "<", 1);
    TextOut(dc, 355, 107, ">", 1);
    const char* const lines[] = {"Average compatibility, need more",
                                 "consideration and observation before marriage.",
                                 "An Excellent Match !!!"};
    int y = 130;
    for (const char* line : lines) {
        const int count = static_cast<int>(std::char_traits<char>::length(line));
        const DWORD extent = GetTextExtent(dc, line, count);
        TextOut(dc, 210 - LOWORD(extent) / 2, y, line, count);
        y += 20;
    }
    SetTextColor(dc, RGB(0, 0, 255));
    TextOut(dc, 10, 200, "05/21/94 + 01/15/60", 19);
    SelectObject(dc, previous);
    DeleteObject(red);
}

// The window as it paints itself on screen.
std::string ScreenPng(TWindowsObject& window) {
    QWidget* widget = WindowWidget(window.HWindow);
    if (widget == nullptr) return {};
    widget->show();
    for (QWidget* child : widget->findChildren<QWidget*>())
        child->hide();
    QApplication::processEvents();
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace

int main(int argc, char** argv) {
    const bool onScreen = argc == 3 && std::strcmp(argv[1], "--on-screen") == 0;
    if (argc != 2 && !onScreen) {
        std::fprintf(stderr, "usage: picture_probe [--on-screen] FILE.png\n");
        return 2;
    }
    QApplication application(argc, argv);
    UseResources(TestResources());
    TApplication module("Calc", nullptr, nullptr, nullptr, SW_SHOWNORMAL);
    ProbeDialog dialog(nullptr, kOkOnlyTemplate);
    dialog.BindPainter(PaintProbe);
    if (!dialog.Create()) return 1;
    const std::string png = onScreen ? ScreenPng(dialog) : RenderPaintPng(dialog);
    std::FILE* file = std::fopen(argv[argc - 1], "wb");
    if (!file) return 1;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size();
    return std::fclose(file) == 0 && written && !png.empty() ? 0 : 1;
}
