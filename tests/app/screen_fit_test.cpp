// Every window of the program, as it shows, stands wholly on the screen, its frame included,
// also once a window manager has framed it.
// Run on the test screen as it is, and scaled by 2 on a 1280x800 screen, which holds 640x400 of
// the windows' pixels, and on an 800x600 one, which holds 400x300 (see CMakeLists.txt).

#include <xcb/xcb.h>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest/QTest>
#include <memory>

#include "result/group_reading_window.h"
#include "support.h"
#include "tests/support/popup_wait.h"
#include "tests/support/run_program.h"

namespace {

// Where a shown window stands, against the free area of its screen.
struct Placement {
    QString title;
    QRect frame;
    QRect area;
};

template <typename Reply>
using XReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The frame of `window` in the X server's own pixels: the top-level window the window manager
// put it in, on the root. Qt's coordinates are the server's divided by the scale factor and
// rounded edge by edge, which can show a frame that ends on the screen's last pixel as ending
// one past it.
QRect NativeFrameOf(const QWidget& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    xcb_window_t id = static_cast<xcb_window_t>(window.winId());
    for (;;) {
        XReply<xcb_query_tree_reply_t> tree(
            xcb_query_tree_reply(connection, xcb_query_tree(connection, id), nullptr), &std::free);
        if (!tree || tree->parent == tree->root) break;
        id = tree->parent;
    }
    XReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr), &std::free);
    if (!geometry) return {};
    const int border = geometry->border_width;
    return QRect(geometry->x, geometry->y, geometry->width + 2 * border,
                 geometry->height + 2 * border);
}

QRect NativeArea(const QScreen& screen) {
    const QRect area = screen.availableGeometry();
    const qreal scale = screen.devicePixelRatio();
    return QRect(QPoint(qRound(area.x() * scale), qRound(area.y() * scale)),
                 QSize(qRound(area.width() * scale), qRound(area.height() * scale)));
}

// Where a shown window stands, against the free area of its screen: in the X server's pixels
// where there is one, else in Qt's.
Placement PlacementOf(const QWidget& window) {
    if (QGuiApplication::platformName() == "xcb")
        return {window.windowTitle(), NativeFrameOf(window), NativeArea(*window.screen())};
    return {window.windowTitle(), window.frameGeometry(), window.screen()->availableGeometry()};
}

bool Framed(const QWidget& window) {
    return window.frameGeometry() != window.geometry();
}

// Under a window manager a window is framed some time after it shows, and may be moved when it
// is, by the window manager or by the program: where it stands is told once it is framed and
// has stood still for half a second, or after 3 s. Offscreen there is no frame to wait for.
Placement SettledPlacementOf(const QWidget& window) {
    if (QGuiApplication::platformName() == "offscreen") return PlacementOf(window);
    const QDeadlineTimer deadline(3000);
    Placement placement = PlacementOf(window);
    QDeadlineTimer still(500);
    while (!deadline.hasExpired() && !(Framed(window) && still.hasExpired())) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        const Placement now = PlacementOf(window);
        if (now.frame != placement.frame) still.setRemainingTime(500);
        placement = now;
    }
    return placement;
}

void ExpectOnTheScreen(const Placement& placement) {
    EXPECT_TRUE(placement.area.contains(placement.frame))
        << placement.title.toStdString() << ": " << testing::PrintToString(placement.frame)
        << " is not inside " << testing::PrintToString(placement.area);
}

class ScreenFitTest : public ProgramTest {};

TEST_F(ScreenFitTest, EveryWindowStandsOnTheScreen) {
    std::vector<Placement> seen{SettledPlacementOf(MainWidget())};
    WhenModal(kAboutDialog, [&](QWidget& about) {
        seen.push_back(SettledPlacementOf(about));
        Click(about, IDOK);
    });
    Click(MainWidget(), kAboutButtonId);
    WhenModal(kEntryDialog, [&](QWidget& entry) {
        seen.push_back(SettledPlacementOf(entry));
        TypeInto(entry, kOwnBirthdateId, "05/21/94");
        TypeInto(entry, kPartnerBirthdateId, "01/15/60");
        WhenModal(kResultDialog, [&](QWidget& result) {
            seen.push_back(SettledPlacementOf(result));
            WhenModal(kNamesDialog, [&](QWidget& names) {
                seen.push_back(SettledPlacementOf(names));
                PressKey(names, Qt::Key_Escape);
            });
            WhenPopup([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_N); });
            PressKey(result, Qt::Key_F10, Qt::ShiftModifier);
            Click(result, IDOK);
        });
        PressKey(entry, Qt::Key_Return);
    });
    PressCompatibility();
    WhenModal(kEntryWithOwnDialog, [&](QWidget& entry) {
        seen.push_back(SettledPlacementOf(entry));
        PressKey(entry, Qt::Key_Escape);
    });
    PressCompatibility();
    ASSERT_EQ(seen.size(), 6u);
    for (const Placement& placement : seen)
        ExpectOnTheScreen(placement);
}

// The Best Partners window grows with the screen's room, for the taller calendar of the wide
// range too, and stands on the screen all the same.
TEST_F(ScreenFitTest, TheBestPartnersWindowStandsOnTheScreenInBothRanges) {
    std::vector<Placement> seen;
    for (const YearRange years : {kDefaultYears, kWideYears}) {
        Main().BirthYears = years;
        Main().YourBirthdate[0] = '\0';
        WhenModal(kEntryDialog, [&](QWidget& entry) {
            TypeInto(entry, kOwnBirthdateId, "05/21/94");
            TypeInto(entry, kPartnerBirthdateId, "01/15/60");
            WhenModal(kResultDialog, [&](QWidget& result) {
                WhenModal(kBestPartnersDialog, [&](QWidget& partners) {
                    seen.push_back(SettledPlacementOf(partners));
                    PressKey(partners, Qt::Key_Escape);
                });
                WhenPopup([](QMenu& menu) { QTest::keyClick(&menu, Qt::Key_B); });
                PressKey(result, Qt::Key_F10, Qt::ShiftModifier);
                Click(result, IDOK);
            });
            PressKey(entry, Qt::Key_Return);
        });
        PressCompatibility();
    }
    ASSERT_EQ(seen.size(), 2u);
    for (const Placement& placement : seen)
        ExpectOnTheScreen(placement);
}

// The window of a group's reading, with a name long enough to widen its table, stands on the
// screen.
TEST_F(ScreenFitTest, TheGroupReadingWindowStandsOnTheScreen) {
    const TemporaryFolder folder;
    const std::string path = folder.Path() + "/group.csv";
    std::string people = "name,birthdate\n";
    for (int i = 0; i < 200; ++i)
        people += "Person with a rather long name " + std::to_string(i) + ",05/21/1994\n";
    WriteWholeFile(path, people);
    std::vector<Placement> seen;
    WhenModal("TableWindow", [&](QWidget& window) {
        seen.push_back(SettledPlacementOf(window));
        PressKey(window, Qt::Key_Escape);
    });
    ReadGroupFile(Main().HWindow, path, Main().BirthYears);
    ASSERT_EQ(seen.size(), 1u);
    ExpectOnTheScreen(seen[0]);
}

}  // namespace
