// Every window of the program, as it shows, stands wholly on the screen, its frame included.
// Run once on the test screen as it is, and once on a 1280x800 screen scaled by 2, where the
// screen holds 640x400 of the windows' pixels (see CMakeLists.txt).

#include <QScreen>

#include "support.h"

namespace {

// Where a shown window stands, against the free area of its screen.
struct Placement {
    QString title;
    QRect frame;
    QRect area;
};

Placement PlacementOf(const QWidget& window) {
    return {window.windowTitle(), window.frameGeometry(), window.screen()->availableGeometry()};
}

void ExpectOnTheScreen(const Placement& placement) {
    EXPECT_TRUE(placement.area.contains(placement.frame))
        << placement.title.toStdString() << ": " << testing::PrintToString(placement.frame)
        << " is not inside " << testing::PrintToString(placement.area);
}

class ScreenFitTest : public ProgramTest {};

TEST_F(ScreenFitTest, EveryWindowStandsOnTheScreen) {
    std::vector<Placement> seen{PlacementOf(MainWidget())};
    WhenModal(kAboutDialog, [&](QWidget& about) {
        seen.push_back(PlacementOf(about));
        Click(about, IDOK);
    });
    Click(MainWidget(), kAboutButtonId);
    WhenModal(kEntryDialog, [&](QWidget& entry) {
        seen.push_back(PlacementOf(entry));
        TypeInto(entry, kOwnBirthdateId, "05/21/94");
        TypeInto(entry, kPartnerBirthdateId, "01/15/60");
        WhenModal(kResultDialog, [&](QWidget& result) {
            seen.push_back(PlacementOf(result));
            Click(result, IDOK);
        });
        PressKey(entry, Qt::Key_Return);
    });
    PressCompatibility();
    WhenModal(kEntryWithOwnDialog, [&](QWidget& entry) {
        seen.push_back(PlacementOf(entry));
        PressKey(entry, Qt::Key_Escape);
    });
    PressCompatibility();
    ASSERT_EQ(seen.size(), 5u);
    for (const Placement& placement : seen)
        ExpectOnTheScreen(placement);
}

}  // namespace
