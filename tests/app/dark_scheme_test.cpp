// The result window under a dark palette: its picture stands on the dialog's own face and is
// drawn in its text colour, the bar, the heart and the verdict where they always are; under the
// light palette it is the picture it always was, and the picture that is copied or saved stays
// the light one under either.

#include <QPalette>

#include "result/tdiasub.h"
#include "support.h"

namespace {

// The picture's part of the window, above the buttons.
const QRect kPictureArea(0, 0, 420, 185);
const QColor kFace(0x35, 0x35, 0x35);
const QColor kText(0xe0, 0xe0, 0xe0);
const QColor kBlue(0, 0, 255);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);

// A dark palette as dark styles give it: a dark face and base with light text on them.
QPalette DarkPalette() {
    QPalette dark;
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button}) {
        dark.setColor(role, kFace);
    }
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(role, kText);
    }
    return dark;
}

QImage Shown(QWidget& window) {
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(kPictureArea);
}

int Count(const QImage& image, const QColor& colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y) == colour;
        }
    }
    return count;
}

// Pixels of the rows from top to bottom that are nearer the text colour than the face.
int InkIn(const QImage& image, int top, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += qGray(image.pixel(x, y)) > (qGray(kFace.rgb()) + qGray(kText.rgb())) / 2;
        }
    }
    return count;
}

class DarkSchemeTest : public ProgramTest {
  protected:
    std::unique_ptr<Tdiasub> Open(int score) {
        Main().Score = static_cast<std::int16_t>(score);
        Main().YearMatch = 'c';
        auto dialog = std::make_unique<Tdiasub>(&Main(), kResultDialog);
        EXPECT_TRUE(dialog->Create());
        return dialog;
    }
};

TEST_F(DarkSchemeTest, UnderTheLightPaletteTheWindowShowsThePictureExactly) {
    const auto dialog = Open(1);
    const QImage shown = Shown(WidgetOf(*dialog));
    EXPECT_EQ(shown,
              RenderedPicture(*dialog).convertToFormat(QImage::Format_RGB32).copy(kPictureArea));
    EXPECT_GT(Count(shown, Qt::white), 30000);
}

TEST_F(DarkSchemeTest, UnderADarkPaletteThePictureStandsOnTheFaceInTheTextColour) {
    const auto dialog = Open(1);
    QWidget& window = WidgetOf(*dialog);
    window.setPalette(DarkPalette());
    const QImage shown = Shown(window);
    // No white is left; the face fills what the white did, around the bar and the verdict.
    EXPECT_EQ(Count(shown, Qt::white), 0);
    EXPECT_GT(Count(shown, kFace), 30000);
    EXPECT_EQ(shown.pixelColor(5, 5), kFace);
    EXPECT_EQ(shown.pixelColor(400, 150), kFace);
    // The bar's halves and the heart keep their colours and places; the heart at +1 is at 270.
    EXPECT_EQ(shown.pixelColor(100, 85), kBlue);
    EXPECT_EQ(shown.pixelColor(300, 85), kYellow);
    EXPECT_EQ(shown.pixelColor(270, 50), kRed);
    // The bar's outline and the arrow's shaft are drawn in the text colour.
    EXPECT_EQ(shown.pixelColor(30, 85), kText);
    EXPECT_EQ(shown.pixelColor(120, 70), kText);
    EXPECT_EQ(shown.pixelColor(200, 115), kText);
    // The labels beneath the bar and the verdict's line are light on the dark face.
    EXPECT_GT(InkIn(shown, 105, 114), 10);
    EXPECT_GT(InkIn(shown, 140, 170), 50);
}

TEST_F(DarkSchemeTest, TheCopiedPictureStaysTheLightOneUnderADarkPalette) {
    const auto dialog = Open(-2);
    const QImage light = RenderedPicture(*dialog);
    WidgetOf(*dialog).setPalette(DarkPalette());
    EXPECT_EQ(RenderedPicture(*dialog), light);
    EXPECT_NE(Shown(WidgetOf(*dialog)),
              light.convertToFormat(QImage::Format_RGB32).copy(kPictureArea));
}

}  // namespace
