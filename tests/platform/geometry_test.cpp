// Windows and controls built from templates: sizes and places in dialog units, control kinds,
// names, tab stops and where the focus starts.

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <memory>

#include "platform/dialog_window.h"
#include "platform/edit.h"
#include "platform/qt_bridge.h"
#include "platform/screen_placement.h"
#include "probe.h"
#include "test_resources.h"
#include "tests/support/modal_wait.h"
#include "tests/support/user_input.h"

namespace {

class GeometryTest : public PlatformTest {};

// Builds a dialog without showing it; a null parent makes it unowned. EXPECT is used because
// ASSERT cannot leave a function that returns a value, so after a failed build the caller still
// gets the object, with a null HWindow. The caller's pointer destroys the dialog at the end of its
// scope.
std::unique_ptr<ProbeDialog> Built(TWindowsObject* parent, const char* name) {
    auto dialog = std::make_unique<ProbeDialog>(parent, name);
    EXPECT_TRUE(dialog->Create()) << name;
    return dialog;
}

// A dialog unit is two pixels both ways: a control at 10, 8 of 40 by 12 units lies at 20, 16 and
// is 80 by 24 pixels.
QRect PixelRect(const ControlTemplate& control) {
    return QRect(2 * control.x, 2 * control.y, 2 * control.cx, 2 * control.cy);
}

// Only templates that can be built; the missing and the broken one have a test of their own.
const char* const kAllTemplates[] = {kMainTemplate, kBothTemplate, kOkOnlyTemplate, kTextsTemplate};

TEST_F(GeometryTest, ClientAreaIsTwiceTheTemplateSizeAndFixed) {
    for (const char* name : kAllTemplates) {
        const DialogTemplate& source = TestTemplate(name);
        const auto dialog = Built(nullptr, name);
        QWidget* window = WindowWidget(dialog->HWindow);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->size(), QSize(2 * source.cx, 2 * source.cy)) << name;
        // With equal limits Qt lets neither the user nor the layout change the size.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << name;
        EXPECT_EQ(window->windowTitle().toStdString(), source.caption);
        EXPECT_EQ(window->objectName().toStdString(), name);
        EXPECT_TRUE(window->isWindow());
        EXPECT_FALSE(window->isVisible()) << "built windows stay hidden until shown";
    }
}

TEST_F(GeometryTest, WindowHasCaptionAndCloseBoxOnly) {
    const auto dialog = Built(nullptr, kMainTemplate);
    const Qt::WindowFlags flags = WindowWidget(dialog->HWindow)->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
}

TEST_F(GeometryTest, UnownedWindowIsPlacedFromTheScreenCorner) {
    const auto dialog = Built(nullptr, kMainTemplate);
    EXPECT_EQ(WindowWidget(dialog->HWindow)->pos(), QPoint(20, 16));
}

TEST_F(GeometryTest, OwnedDialogIsPlacedFromTheOwnersClientArea) {
    const auto owner = Built(nullptr, kMainTemplate);
    QWidget* ownerWindow = WindowWidget(owner->HWindow);
    // Away from the screen's corner, so that a place counted from the owner cannot be taken for
    // one counted from the screen.
    ownerWindow->move(300, 200);
    ownerWindow->show();
    // Measured after showing and not taken from the numbers given to move, which place the frame.
    // A title bar and border push the client area further in.
    const QPoint client = ownerWindow->mapToGlobal(QPoint(0, 0));
    struct Case {
        const char* name;
        QPoint offset;
    };
    // Offsets in pixels, and they may be negative: with the client area at 300, 200 the second
    // dialog stands at 270, 268, reaching out to the left of its owner.
    const Case cases[] = {{kBothTemplate, {46, 84}}, {kOkOnlyTemplate, {-30, 68}}};
    for (const Case& c : cases) {
        const auto dialog = Built(owner.get(), c.name);
        EXPECT_EQ(WindowWidget(dialog->HWindow)->pos(), client + c.offset) << c.name;
    }
}

// An owned dialog placed from an owner near the screen's bottom-right corner would reach past
// both edges: shown, all of it, frame included, stands on the screen, as near as it can to
// where its template puts it. Placed where it fits, it stays there.
TEST_F(GeometryTest, AShownWindowIsKeptInsideTheScreen) {
    const auto owner = Built(nullptr, kMainTemplate);
    QWidget* ownerWindow = WindowWidget(owner->HWindow);
    const QRect area = ownerWindow->screen()->availableGeometry();
    // Leaves about 150 by 120 pixels between the owner's corner and the screen's, too little for
    // the dialog, which starts 46 pixels right of and 84 below the owner's client corner.
    ownerWindow->move(area.right() - 150, area.bottom() - 120);
    ownerWindow->show();
    const auto dialog = Built(owner.get(), kBothTemplate);
    QWidget* window = WindowWidget(dialog->HWindow);
    // Taken before showing, because showing is what moves the window.
    const QRect asBuilt = window->geometry();
    ASSERT_FALSE(area.contains(asBuilt)) << "the case needs a window that runs off the screen";
    ShowDialogWindow(*dialog, SW_SHOWNORMAL);
    // The frame's rectangle counts here, with title bar and border, and not the client area alone,
    // which could fit while the frame does not.
    EXPECT_TRUE(area.contains(window->frameGeometry()))
        << testing::PrintToString(window->frameGeometry()) << " in "
        << testing::PrintToString(area);
    // Touching both edges shows that the window was moved no further than needed; one pushed to
    // the middle would pass the check above but fail here.
    EXPECT_EQ(window->frameGeometry().right(), area.right());
    EXPECT_EQ(window->frameGeometry().bottom(), area.bottom());
    // The window is moved, not shrunk.
    EXPECT_EQ(window->size(), asBuilt.size());

    ownerWindow->move(area.topLeft() + QPoint(40, 40));
    // A new dialog, because the place is worked out when the window is built, from where the owner
    // stands at that moment. The owner was declared first and so is destroyed last, after both its
    // dialogs.
    const auto fitting = Built(owner.get(), kBothTemplate);
    QWidget* fittingWindow = WindowWidget(fitting->HWindow);
    const QPoint placed = fittingWindow->pos();
    ShowDialogWindow(*fitting, SW_SHOWNORMAL);
    EXPECT_EQ(fittingWindow->pos(), placed);
}

// Works on plain rectangles, so it needs no window and no fixture.
TEST(ScreenPlacement, AFrameMovesAsLittleAsItTakesToLieInTheArea) {
    const QRect area(0, 0, 640, 400);
    EXPECT_EQ(PlacedInside(QRect(10, 20, 100, 50), area), QRect(10, 20, 100, 50));
    // Too far right and too low: 640 - 100 gives 540 and 400 - 50 gives 350, so the frame ends
    // exactly at both edges.
    EXPECT_EQ(PlacedInside(QRect(600, 380, 100, 50), area), QRect(540, 350, 100, 50));
    EXPECT_EQ(PlacedInside(QRect(-30, -5, 100, 50), area), QRect(0, 0, 100, 50));
    // As tall as the area, so only 0 is left for y, while x already fits and stays 200.
    EXPECT_EQ(PlacedInside(QRect(200, 300, 100, 400), area), QRect(200, 0, 100, 400));
    // Larger than the area: its top-left corner, where the caption is, stays in it.
    EXPECT_EQ(PlacedInside(QRect(50, 60, 700, 500), area), QRect(0, 0, 700, 500));
    // An area that does not begin at 0, 0, as on a second screen: a frame before it moves to the
    // area's own corner.
    EXPECT_EQ(PlacedInside(QRect(50, 60, 10, 10), QRect(100, 200, 300, 300)),
              QRect(100, 200, 10, 10));
}

TEST_F(GeometryTest, ControlsTakeTheirTemplatePlaceKindAndName) {
    for (const char* name : kAllTemplates) {
        const auto dialog = Built(nullptr, name);
        // Children come in the order they were made, so the widget at i belongs to the template's
        // control at i. Only direct children count, as a widget may have helper widgets of its
        // own.
        const auto controls = WindowWidget(dialog->HWindow)
                                  ->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        const auto source = TestTemplate(name).controls;
        // Must hold before the loop, which uses the template's index on the list of widgets.
        ASSERT_EQ(controls.size(), static_cast<qsizetype>(source.size())) << name;
        for (std::size_t i = 0; i < source.size(); ++i) {
            const ControlTemplate& control = source[i];
            QWidget* widget = controls[static_cast<qsizetype>(i)];
            EXPECT_EQ(widget->geometry(), PixelRect(control)) << name << " #" << i;
            EXPECT_EQ(ControlIdOf(widget), control.id);
            // Controls with the id -1 are checked by their place in the list only and not looked
            // up by id.
            if (control.id != -1) {
                EXPECT_EQ(ControlOf(dialog->HWindow, control.id), widget);
            }
            const bool tabStop = (control.style & WS_TABSTOP) != 0;
            // Comparing the two truth values checks both directions: a tab stop takes the focus,
            // and a control without the style refuses it.
            EXPECT_EQ(widget->focusPolicy() != Qt::NoFocus, tabStop) << name << " #" << i;
            if (control.kind == ControlClass::Button) {
                auto* button = qobject_cast<QPushButton*>(widget);
                ASSERT_NE(button, nullptr);
                EXPECT_EQ(button->text().toStdString(), control.text);
                // In a Qt dialog a default or auto-default button may answer Enter by itself. With
                // both off, that rule does not decide which button Enter presses.
                EXPECT_FALSE(button->isDefault());
                EXPECT_FALSE(button->autoDefault());
            }
            if (control.kind == ControlClass::Edit) {
                auto* edit = qobject_cast<QLineEdit*>(widget);
                ASSERT_NE(edit, nullptr);
                EXPECT_TRUE(edit->hasFrame());
            }
        }
    }
}

TEST_F(GeometryTest, StaticTextsAreSingleLinesAlignedAsTheStyleSays) {
    const auto dialog = Built(nullptr, kBothTemplate);
    QWidget* window = WindowWidget(dialog->HWindow);
    // The left-hand text is found as the first label, the centred one by its id. Without any
    // label, value(0) gives null and the ASSERT below stops the test.
    const auto* left = qobject_cast<QLabel*>(window->findChildren<QLabel*>().value(0));
    const auto* centred = qobject_cast<QLabel*>(ControlOf(dialog->HWindow, kCentredTextId));
    ASSERT_NE(left, nullptr);
    ASSERT_NE(centred, nullptr);
    EXPECT_EQ(left->text(), "Your Birthdate:");
    EXPECT_FALSE(left->wordWrap());
    EXPECT_TRUE(left->alignment() & Qt::AlignLeft);
    EXPECT_TRUE(centred->alignment() & Qt::AlignHCenter);
    // As plain text, characters such as < and & are shown and not read as markup.
    EXPECT_EQ(centred->textFormat(), Qt::PlainText);
}

TEST_F(GeometryTest, LongestTextsFitTheirBoxesInTheSystemFont) {
    const auto dialog = Built(nullptr, kTextsTemplate);
    QWidget* window = WindowWidget(dialog->HWindow);
    // The font is the resource table's font file, whatever the machine's fonts are.
    const int font = QFontDatabase::addApplicationFont(TestResources().systemFont);
    // A font that cannot be loaded has no families, so the check fails then as well and does not
    // pass by chance.
    EXPECT_TRUE(QFontDatabase::applicationFontFamilies(font).contains(window->font().family()));
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        // The text's width in one line, as these labels do not wrap. A text wider than its box
        // would be cut off.
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->width())
            << label->text().toStdString();
        EXPECT_LE(metrics.height(), label->height()) << label->text().toStdString();
    }
    const auto* button =
        qobject_cast<QPushButton*>(ControlOf(dialog->HWindow, kLongCaptionButtonId));
    ASSERT_NE(button, nullptr);
    // The hint counts the button's margins as well as its caption, so it asks for more room than
    // the bare text.
    EXPECT_LE(button->sizeHint().width(), button->width());
    EXPECT_LE(button->sizeHint().height(), button->height());
}

TEST_F(GeometryTest, IconShowsItsPictureAtTheTopLeft) {
    const auto dialog = Built(nullptr, kMainTemplate);
    QWidget* window = WindowWidget(dialog->HWindow);
    window->show();
    const QImage picture = window->grab().toImage();
    const QPoint corner(40, 38);  // the icon control's top-left in pixels
    const QColor background = picture.pixelColor(corner + QPoint(5, 0));  // transparent row
    // rgb() carries the opacity in its top byte. The mask drops it and leaves red, green and blue
    // to compare.
    EXPECT_EQ(picture.pixelColor(corner + QPoint(2, 5)).rgb() & 0xffffff, kTestIconRed);
    EXPECT_EQ(picture.pixelColor(corner + QPoint(20, 31)).rgb() & 0xffffff, kTestIconBlue);
    // Row 31 above still belongs to the picture, and row 32 is already plain window, so the icon
    // is drawn 32 rows high. The point 100, 150 lies off the icon and stands for the background.
    EXPECT_EQ(picture.pixelColor(corner + QPoint(20, 32)), picture.pixelColor(QPoint(100, 150)));
    EXPECT_EQ(background, picture.pixelColor(QPoint(100, 150)));
}

TEST_F(GeometryTest, BlackFrameIsAnOutlineOnly) {
    const auto dialog = Built(nullptr, kMainTemplate);
    QWidget* window = WindowWidget(dialog->HWindow);
    window->show();
    const QImage picture = window->grab().toImage();
    const QColor black(Qt::black);
    const QColor inside = picture.pixelColor(100, 150);  // inside the frame, off the icon
    // The checks below tell black from not black, which would mean nothing on a black background.
    EXPECT_NE(inside, black);
    EXPECT_EQ(picture.pixelColor(20, 20), black);    // top-left corner
    EXPECT_EQ(picture.pixelColor(133, 167), black);  // bottom-right corner (20 + 114 - 1)
    EXPECT_EQ(picture.pixelColor(70, 20), black);
    // One pixel below a black one the background shows, so the line is one pixel thick and the
    // frame is not filled.
    EXPECT_EQ(picture.pixelColor(70, 21), inside);
    // The frame's last column is 133. Column 134 must look like 140, further out, so nothing is
    // drawn past the edge.
    EXPECT_EQ(picture.pixelColor(134, 100), picture.pixelColor(140, 100));
    EXPECT_EQ(picture.pixelColor(42, 45).rgb() & 0xffffff, kTestIconRed) << "icon shows through";
}

TEST_F(GeometryTest, FocusStartsOnTheFirstTabStop) {
    struct Case {
        const char* name;
        int first;
    };
    const Case cases[] = {
        {kMainTemplate, kFirstButtonId}, {kBothTemplate, kNarrowEditId}, {kOkOnlyTemplate, IDOK}};
    for (const Case& c : cases) {
        const auto dialog = Built(nullptr, c.name);
        QWidget* window = WindowWidget(dialog->HWindow);
        window->show();
        ASSERT_NE(window->focusWidget(), nullptr) << c.name;
        EXPECT_EQ(FocusedId(*window), c.first);
        // Creating and then showing the window sets it up once, not once for each step.
        EXPECT_EQ(dialog->setupCalls, 1);
    }
}

TEST_F(GeometryTest, ChildEditIsBuiltAfterTheTemplateAndFollowsItInTabOrder) {
    auto dialog = std::make_unique<ProbeDialog>(nullptr, kOkOnlyTemplate);
    // Made before the dialog has a window, so the edit has none yet either. Create builds the
    // template's controls and then this child, which is why its handle is null first and set
    // afterwards.
    auto* field = new TEdit(dialog.get(), kAddedEditId, "12/31/99", 120, 20, 140, 24, 30, FALSE);
    EXPECT_EQ(field->HWindow, nullptr);
    ASSERT_TRUE(dialog->Create());
    ASSERT_NE(field->HWindow, nullptr);
    QWidget* window = WindowWidget(dialog->HWindow);
    QWidget* edit = WindowWidget(field->HWindow);
    EXPECT_EQ(edit, ControlOf(dialog->HWindow, kAddedEditId));
    EXPECT_EQ(WindowOfWidget(edit), field->HWindow);
    EXPECT_EQ(edit->parentWidget(), window);
    // The same numbers that the edit was made with: they are pixels already and are not doubled as
    // a template's units are.
    EXPECT_EQ(edit->geometry(), QRect(120, 20, 140, 24));
    EXPECT_EQ(ControlIdOf(edit), kAddedEditId);
    window->show();
    EXPECT_EQ(FocusedId(*window), IDOK);
    // The focus starts on OK. The added edit comes after the template's last tab stop, and the
    // third Tab wraps back to OK.
    const int order[] = {kOtherButtonId, kAddedEditId, IDOK};
    for (int next : order) {
        PressKey(*window, Qt::Key_Tab);
        EXPECT_EQ(FocusedId(*window), next);
    }
}

TEST_F(GeometryTest, MissingTemplateOrControlFailsTheBuild) {
    for (const char* name : {kMissingTemplate, kBrokenTemplate}) {
        ProbeDialog dialog(nullptr, name);
        EXPECT_FALSE(dialog.Create()) << name;
        // A failed build leaves no half-made window behind, and the setup is not run.
        EXPECT_EQ(dialog.HWindow, nullptr);
        EXPECT_EQ(dialog.setupCalls, 0);
    }
}

TEST_F(GeometryTest, HandlesLeadBackToTheirWidgets) {
    const auto dialog = Built(nullptr, kMainTemplate);
    QWidget* window = WindowWidget(dialog->HWindow);
    EXPECT_EQ(WindowOfWidget(window), dialog->HWindow);
    // A control from the template has no window object and so no handle of its own; it is reached
    // through its dialog and its id. An edit added as a TEdit does have one.
    EXPECT_EQ(WindowOfWidget(ControlOf(dialog->HWindow, kFirstButtonId)), nullptr);
    EXPECT_EQ(WindowWidget(nullptr), nullptr);
}

TEST_F(GeometryTest, AccessibleTextGoesToTheWindow) {
    const auto dialog = Built(nullptr, kMainTemplate);
    SetWindowAccessibleText(dialog->HWindow, "Average", "Score 0 on a scale");
    EXPECT_EQ(WindowWidget(dialog->HWindow)->accessibleName(), "Average");
    EXPECT_EQ(WindowWidget(dialog->HWindow)->accessibleDescription(), "Score 0 on a scale");
}

TEST_F(GeometryTest, WindowObjectsAreCountedUntilDestroyed) {
    const int before = TWindowsObject::LiveCount();
    {
        auto dialog = std::make_unique<ProbeDialog>(nullptr, kMainTemplate);
        // Not kept or deleted here: the dialog owns it. The count falls back to its old value at
        // the end of the scope only if the child is destroyed along with its parent.
        new TEdit(dialog.get(), 7, "", 0, 0, 10, 10, 5, FALSE);
        EXPECT_EQ(TWindowsObject::LiveCount(), before + 2);
        EXPECT_EQ(dialog->Children().size(), 1u);
    }
    EXPECT_EQ(TWindowsObject::LiveCount(), before);
}

}  // namespace
