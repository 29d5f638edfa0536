// A window's painted shapes on screen: at one device pixel to a client-area pixel they are the
// picture exactly; on a screen scaled by two, the curved and slanted edges are drawn at the
// screen's own pixels, not as the picture's pixels doubled.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/pictures.h"
#include "tests/support/run_program.h"

namespace {

QImage Probe(const std::vector<std::string>& options, const std::vector<std::string>& environment) {
    TemporaryFolder folder;
    const std::string file = folder.Path() + "/picture.png";
    std::vector<std::string> args = {PAIRLORE_PICTURE_PROBE};
    args.insert(args.end(), options.begin(), options.end());
    args.push_back(file);
    const ProgramResult run = RunProgram(args, {}, environment);
    EXPECT_EQ(run.status, 0) << run.err;
    return DecodedPng(QByteArray::fromStdString(ReadWholeFile(file)));
}

bool IsRed(QRgb pixel) {
    return pixel == qRgb(255, 0, 0);
}

long RedPixels(const QImage& image) {
    long red = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            red += IsRed(image.pixel(x, y)) ? 1 : 0;
    }
    return red;
}

// Blocks of 2 x 2 device pixels that are red in part only: none where each picture pixel is
// simply drawn twice as large.
long SplitBlocks(const QImage& image) {
    long split = 0;
    for (int y = 0; y + 1 < image.height(); y += 2) {
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const int red = IsRed(image.pixel(x, y)) + IsRed(image.pixel(x + 1, y)) +
                            IsRed(image.pixel(x, y + 1)) + IsRed(image.pixel(x + 1, y + 1));
            split += red != 0 && red != 4 ? 1 : 0;
        }
    }
    return split;
}

// Where the shapes are: red, on a white ground whatever the window's background.
QImage Shapes(const QImage& image) {
    QImage shapes(image.size(), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            shapes.setPixel(x, y, IsRed(image.pixel(x, y)) ? qRgb(255, 0, 0) : qRgb(255, 255, 255));
    }
    return shapes;
}

TEST(ScreenPixels, AtOneToOneTheScreenShowsThePictureExactly) {
    const QImage picture = Probe({}, {});
    ASSERT_FALSE(picture.isNull());
    ASSERT_GT(RedPixels(picture), 0);
    EXPECT_EQ(DifferentPixels(Shapes(Probe({"--on-screen"}, {})), Shapes(picture)), 0);
}

TEST(ScreenPixels, OnAScreenScaledByTwoTheShapesHaveTheScreensEdges) {
    const QImage picture = Probe({}, {});
    const QImage screen = Probe({"--on-screen"}, {"QT_SCALE_FACTOR=2"});
    ASSERT_EQ(screen.size(), picture.size() * 2);
    EXPECT_GT(SplitBlocks(screen), 20) << "the edges are the picture's pixels doubled";
    // The same shapes, as large: about four device pixels for each picture pixel.
    const long fine = RedPixels(screen);
    const long coarse = 4 * RedPixels(picture);
    EXPECT_LT(std::abs(fine - coarse), coarse / 20) << fine << " against " << coarse;
}

}  // namespace
