// A thousand readings through the real dialogs in one process: every brush a paint makes is
// deleted, no dialog object outlives its modal run, no widget is left behind, and the peak
// memory after a thousand readings is what it was after ten.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <string>

#include "app/tcalc.h"
#include "app/tcalc_app.h"
#include "dialog_driver.h"
#include "peak_memory.h"
#include "platform/gdi.h"
#include "platform/windows_object.h"
#include "reading/full_reading.h"
#include "resources/program_resources.h"
#include "resources/resource_ids.h"
#include "tests/support/gui_test_main.h"

namespace {

constexpr int kReadings = 1000;
constexpr int kWarmUpReadings = 10;
constexpr long kAllowedGrowthKiB = 1024;
#ifdef PAIRLORE_PEAK_IS_THE_SANITIZERS
constexpr bool kPeakMeasuresTheProgram = false;
#else
constexpr bool kPeakMeasuresTheProgram = true;
#endif

// The heart marker's centre x for the scores -3 to +3.
constexpr std::array<int, 7> kHeartX = {32, 90, 150, 210, 270, 330, 388};

struct Baseline {
    int liveObjects = 0;
    int gdiObjects = 0;
    qsizetype widgets = 0;
};

qsizetype WidgetCount() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return QApplication::allWidgets().size();
}

bool IsRed(const QImage& image, int x, int y) {
    const qreal ratio = image.devicePixelRatio();
    const QColor c = image.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
    return c.red() == 255 && c.green() == 0 && c.blue() == 0;
}

// The lobes' centres and a point in the heart's lower half, at the score's position.
void ExpectHeartAt(const QImage& image, int score) {
    const int x = kHeartX[static_cast<std::size_t>(score + 3)];
    EXPECT_TRUE(IsRed(image, x - 9, 40)) << "score " << score;
    EXPECT_TRUE(IsRed(image, x + 9, 40)) << "score " << score;
    EXPECT_TRUE(IsRed(image, x, 58)) << "score " << score;
    const int elsewhere = kHeartX[static_cast<std::size_t>(score + 3 + (score < 0 ? 2 : -2))];
    EXPECT_FALSE(IsRed(image, elsewhere, 58)) << "score " << score;
}

// While the result dialog is open: the entry dialog (with its added field) is gone, and each
// way of painting leaves the brushes as they were.
void CheckResultDialog(QWidget& dialog, const Baseline& base, int score) {
    EXPECT_EQ(TWindowsObject::LiveCount(), base.liveObjects + 1);
    EXPECT_EQ(LiveGdiObjectCount(), base.gdiObjects);
    dialog.repaint();
    EXPECT_EQ(LiveGdiObjectCount(), base.gdiObjects);
    const QImage image = dialog.grab().toImage();
    EXPECT_EQ(LiveGdiObjectCount(), base.gdiObjects);
    ExpectHeartAt(image, score);
}

class LongRun : public testing::Test {
  protected:
    void SetUp() override {
        QGuiApplication::setQuitOnLastWindowClosed(false);
        app_.InitMainWindow();
        main_ = dynamic_cast<TCalc*>(app_.MainWindow);
        ASSERT_NE(main_, nullptr);
        ASSERT_TRUE(main_->Create());
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == kMainWindowDialog) w->show();
        }
    }

    // One reading through the dialogs; false when it did not reach the result.
    bool Read(int index, const Baseline& base) {
        const ReadingPlan plan = PlanReading(index, main_->YourBirthdate);
        const FullReading expected = ReadBirthdates(plan.own, plan.partner);
        EXPECT_EQ(expected.check, EntryCheck::Accepted) << plan.own << " " << plan.partner;
        const int score = expected.result.Score;
        driver_.Expect(plan, [&](QWidget& dialog) { CheckResultDialog(dialog, base, score); });
        main_->comp();
        EXPECT_TRUE(driver_.Finished()) << "reading " << index;
        EXPECT_EQ(main_->Score, expected.result.Score) << plan.own << " " << plan.partner;
        EXPECT_EQ(main_->YearMatch, expected.result.YearMatch) << plan.own << " " << plan.partner;
        EXPECT_EQ(std::string(main_->YourBirthdate), plan.own);
        EXPECT_EQ(TWindowsObject::LiveCount(), base.liveObjects) << "reading " << index;
        EXPECT_EQ(LiveGdiObjectCount(), base.gdiObjects) << "reading " << index;
        EXPECT_EQ(WidgetCount(), base.widgets) << "reading " << index;
        return driver_.Finished() && !HasFailure();
    }

    TCalcApp app_{"Calc", nullptr, nullptr, nullptr, SW_SHOWNORMAL};
    TCalc* main_ = nullptr;
    DialogDriver driver_;
};

TEST_F(LongRun, AThousandReadingsLeaveNothingBehind) {
    const Baseline base{TWindowsObject::LiveCount(), LiveGdiObjectCount(), WidgetCount()};
    long peakAfterWarmUp = -1;
    for (int i = 0; i < kReadings; ++i) {
        ASSERT_TRUE(Read(i, base)) << "stopped at reading " << i;
        if (i + 1 == kWarmUpReadings) peakAfterWarmUp = PeakResidentKiB();
    }
    const long peakAtEnd = PeakResidentKiB();
    ASSERT_GT(peakAfterWarmUp, 0);
    if (kPeakMeasuresTheProgram) {
        EXPECT_LE(peakAtEnd - peakAfterWarmUp, kAllowedGrowthKiB)
            << "peak " << peakAfterWarmUp << " KiB after " << kWarmUpReadings << " readings, "
            << peakAtEnd << " KiB after " << kReadings;
    }
    EXPECT_GE(driver_.Paints(), kReadings);
}

}  // namespace

int main(int argc, char** argv) {
    return RunGuiTests(argc, argv, ProgramResources());
}
