// A dialog window smaller than its client area: it shows the part that fits, with scroll bars
// along the edges that need them, while its controls, its client rectangle and its painting
// keep the template's size and coordinates.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScrollBar>
#include <QWidget>
#include <QtTest/QTest>
#include <memory>

#include "platform/dialog_widget.h"
#include "platform/gdi.h"
#include "platform/qt_bridge.h"
#include "platform/screen_placement.h"
#include "platform/user.h"
#include "platform/window_handle.h"
#include "probe.h"
#include "test_resources.h"

namespace {

constexpr QSize kClient(280, 230);  // BOTH, 140 x 115 dialog units

class ClientScrollTest : public PlatformTest {
  protected:
    ClientScrollTest() : dialog_(std::make_unique<ProbeDialog>(nullptr, kBothTemplate)) {
        EXPECT_TRUE(dialog_->Create());
        window_ = dynamic_cast<DialogWidget*>(WindowWidget(dialog_->HWindow));
    }

    // The scroll bar of `orientation` the window shows, or null.
    QScrollBar* Bar(Qt::Orientation orientation) const {
        for (QScrollBar* bar : window_->findChildren<QScrollBar*>(Qt::FindDirectChildrenOnly)) {
            if (bar->orientation() == orientation && bar->isVisibleTo(window_)) return bar;
        }
        return nullptr;
    }
    QRect Place(int id) const { return ControlOf(dialog_->HWindow, id)->geometry(); }
    QSize ClientRect() const {
        RECT rect;
        GetClientRect(dialog_->HWindow, &rect);
        return QSize(rect.right - rect.left, rect.bottom - rect.top);
    }

    std::unique_ptr<ProbeDialog> dialog_;
    DialogWidget* window_ = nullptr;
};

TEST_F(ClientScrollTest, AWindowTooSmallForItsClientAreaScrollsWhereItMust) {
    struct Case {
        const char* name;
        QSize room;
        bool across;
        bool down;
    };
    const Case cases[] = {
        {"room for all of it", QSize(600, 400), false, false},
        {"room for just all of it", kClient, false, false},
        {"too narrow", QSize(200, 400), true, false},
        {"too low", QSize(600, 150), false, true},
        {"too small both ways", QSize(200, 150), true, true},
        // The bar along the bottom takes the last rows, and then it must scroll down too.
        {"one column short", QSize(279, 230), true, true},
    };
    ASSERT_NE(window_, nullptr);
    const QRect ok = Place(IDOK);
    for (const Case& c : cases) {
        window_->Client().FitInto(c.room);
        const QSize shown = window_->size();
        EXPECT_LE(shown.width(), c.room.width()) << c.name;
        EXPECT_LE(shown.height(), c.room.height()) << c.name;
        EXPECT_EQ(Bar(Qt::Horizontal) != nullptr, c.across) << c.name;
        EXPECT_EQ(Bar(Qt::Vertical) != nullptr, c.down) << c.name;
        if (!c.across && !c.down) {
            EXPECT_EQ(shown, kClient) << c.name;
        }
        EXPECT_EQ(ClientRect(), kClient) << c.name;
        EXPECT_EQ(window_->Client().Offset(), QPoint()) << c.name;
        EXPECT_EQ(Place(IDOK), ok) << c.name;
    }
}

TEST_F(ClientScrollTest, AControlTakingTheFocusIsScrolledIntoView) {
    ASSERT_NE(window_, nullptr);
    const QRect cancel = Place(IDCANCEL);
    window_->show();
    window_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_));
    // Framed by a window manager, the window fits itself to the screen: made smaller after that.
    if (QGuiApplication::platformName() == "xcb") {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !WindowFrame(*window_).isNull(); }, 3000));
    }
    QCoreApplication::processEvents();
    window_->Client().FitInto(QSize(150, 120));
    ASSERT_NE(Bar(Qt::Horizontal), nullptr);
    ASSERT_NE(Bar(Qt::Vertical), nullptr);
    ControlOf(dialog_->HWindow, IDCANCEL)->setFocus(Qt::TabFocusReason);
    const QPoint offset = window_->Client().Offset();
    EXPECT_GT(offset.x(), 0);
    EXPECT_GT(offset.y(), 0);
    EXPECT_EQ(Place(IDCANCEL), cancel.translated(-offset));
    const QRect view(QPoint(0, 0), QSize(Bar(Qt::Vertical)->x(), Bar(Qt::Horizontal)->y()));
    EXPECT_TRUE(view.contains(Place(IDCANCEL))) << testing::PrintToString(Place(IDCANCEL));
    EXPECT_EQ(Bar(Qt::Horizontal)->value(), offset.x());
    EXPECT_EQ(Bar(Qt::Vertical)->value(), offset.y());
    EXPECT_EQ(ClientRect(), kClient);

    ControlOf(dialog_->HWindow, kNarrowEditId)->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(Place(IDCANCEL), cancel.translated(-window_->Client().Offset()));
    EXPECT_TRUE(view.contains(Place(kNarrowEditId)));
}

// The painting is of the client area: scrolled, the window shows its other part.
TEST_F(ClientScrollTest, ThePaintingScrollsWithTheControls) {
    ASSERT_NE(window_, nullptr);
    dialog_->BindPainter([](HDC dc) {
        HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
        HGDIOBJ old = SelectObject(dc, red);
        Rectangle(dc, kClient.width() - 20, kClient.height() - 20, kClient.width(),
                  kClient.height());
        SelectObject(dc, old);
        DeleteObject(red);
    });
    window_->Client().FitInto(QSize(150, 120));
    ASSERT_NE(Bar(Qt::Horizontal), nullptr);
    ASSERT_NE(Bar(Qt::Vertical), nullptr);
    const QRect view(QPoint(0, 0), QSize(Bar(Qt::Vertical)->x(), Bar(Qt::Horizontal)->y()));
    const QPoint corner = view.bottomRight() - QPoint(2, 2);
    EXPECT_NE(window_->grab().toImage().pixel(corner), qRgb(255, 0, 0));
    Bar(Qt::Horizontal)->setValue(Bar(Qt::Horizontal)->maximum());
    Bar(Qt::Vertical)->setValue(Bar(Qt::Vertical)->maximum());
    EXPECT_EQ(window_->Client().Offset(),
              QPoint(kClient.width(), kClient.height()) - QPoint(view.width(), view.height()));
    EXPECT_EQ(window_->grab().toImage().pixel(corner), qRgb(255, 0, 0));
}

}  // namespace
