// Message boxes: owner, modality, text, caption, buttons, icon and the answer.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QtTest/QTest>
#include <memory>

#include "platform/qt_bridge.h"
#include "probe.h"
#include "test_resources.h"
#include "tests/support/case_name.h"
#include "tests/support/modal_wait.h"
#include "tests/support/user_input.h"

namespace {

// Each test starts with a built, visible owner dialog, whose HWindow it can pass to MessageBox as
// the owner.
class MessageBoxTest : public PlatformTest {
  protected:
    void SetUp() override {
        owner_ = std::make_unique<ProbeDialog>(nullptr, kBothTemplate);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with an
        // owner that was not built.
        ASSERT_TRUE(owner_->Create());
        WindowWidget(owner_->HWindow)->show();
    }
    std::unique_ptr<ProbeDialog> owner_;
};

// One row of the table: the type bits given to MessageBox, the button the test clicks, and the
// return value, icon and button count expected. For example, MB_YESNO | MB_ICONSTOP must show the
// Critical icon and 2 buttons.
struct BoxCase {
    const char* label;
    unsigned type;
    QMessageBox::StandardButton answer;
    int result;
    QMessageBox::Icon icon;
    int buttons;
};

class MessageBoxTypes : public MessageBoxTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxTypes, ShowsWhatItIsToldAndAnswers) {
    const BoxCase& c = GetParam();
    QMessageBox* seen = nullptr;
    QString text;
    QString caption;
    QWidget* parent = nullptr;
    // These start values differ from the expected modality and button count, so those checks fail
    // if the handler does not run.
    Qt::WindowModality modality = Qt::NonModal;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // The handler must be set before MessageBox is called, because that call returns only once the
    // box is answered. It copies out what it sees while the box is still up, and the checks after
    // the call use these copies.
    WhenModal("MessageBox", [&](QWidget& widget) {
        seen = qobject_cast<QMessageBox*>(&widget);
        ASSERT_NE(seen, nullptr);
        text = seen->text();
        caption = seen->windowTitle();
        parent = seen->parentWidget();
        modality = seen->windowModality();
        icon = seen->icon();
        buttons = static_cast<int>(seen->buttons().size());
        // The answer comes last, since the click ends the box.
        Answer(widget, c.answer);
    });
    const char* message = "Both fields must be filled in";
    EXPECT_EQ(MessageBox(owner_->HWindow, message, "Input Error", c.type), c.result) << c.label;
    EXPECT_EQ(text, message);
    EXPECT_EQ(caption, "Input Error");
    EXPECT_EQ(parent, WindowWidget(owner_->HWindow));
    EXPECT_EQ(modality, Qt::WindowModal);
    EXPECT_EQ(icon, c.icon);
    EXPECT_EQ(buttons, c.buttons);
}

INSTANTIATE_TEST_SUITE_P(
    Types, MessageBoxTypes,
    ::testing::Values(BoxCase{"OK box answered OK", MB_OK, QMessageBox::Ok, IDOK,
                              QMessageBox::NoIcon, 1},
                      BoxCase{"Yes/No box answered Yes", MB_YESNO | MB_ICONSTOP, QMessageBox::Yes,
                              IDYES, QMessageBox::Critical, 2},
                      BoxCase{"Yes/No box answered No", MB_YESNO | MB_ICONSTOP, QMessageBox::No,
                              IDNO, QMessageBox::Critical, 2}),
    LabelName<BoxCase>);

TEST_F(MessageBoxTest, TextIsShownAsItIsWithoutMarkup) {
    // Starts as the opposite of what is expected, so PlainText can only have come from the box.
    Qt::TextFormat format = Qt::RichText;
    QString text;
    WhenModal("MessageBox", [&](QWidget& widget) {
        auto* box = qobject_cast<QMessageBox*>(&widget);
        format = box->textFormat();
        text = box->text();
        Answer(widget, QMessageBox::Ok);
    });
    MessageBox(owner_->HWindow, "<b>not bold</b> & more ", "Help", MB_OK);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(text, "<b>not bold</b> & more ");
}

TEST_F(MessageBoxTest, YesNoBoxTakesOnlyAnAnswer) {
    bool openAfterEscapeAndClose = false;
    WhenModal("MessageBox", [&](QWidget& widget) {
        QTest::keyClick(&widget, Qt::Key_Escape);
        widget.close();
        // Lets events still pending after the key and the close take effect, so the visibility
        // read next is the settled one.
        QCoreApplication::processEvents();
        openAfterEscapeAndClose = widget.isVisible();
        Answer(widget, QMessageBox::Yes);
    });
    EXPECT_EQ(MessageBox(owner_->HWindow, "OK to proceed ?", "Calc", MB_YESNO | MB_ICONSTOP),
              IDYES);
    EXPECT_TRUE(openAfterEscapeAndClose);
}

TEST_F(MessageBoxTest, OkBoxEndsWithEscapeAsWithOk) {
    WhenModal("MessageBox", [](QWidget& widget) { QTest::keyClick(&widget, Qt::Key_Escape); });
    EXPECT_EQ(MessageBox(owner_->HWindow, "text", "Help", MB_OK), IDOK);
}

// Without an owner there is no window to be modal to, so the whole application is blocked; with
// one, the modality is WindowModal.
TEST_F(MessageBoxTest, OwnerlessBoxIsModalToTheApplication) {
    Qt::WindowModality modality = Qt::NonModal;
    WhenModal("MessageBox", [&](QWidget& widget) {
        modality = widget.windowModality();
        Answer(widget, QMessageBox::Ok);
    });
    EXPECT_EQ(MessageBox(nullptr, "text", "caption", MB_OK), IDOK);
    EXPECT_EQ(modality, Qt::ApplicationModal);
}

TEST_F(MessageBoxTest, DialogStaysAsItWasAfterTheBox) {
    QWidget* window = WindowWidget(owner_->HWindow);
    // Taken before the box opens, to show that the focus inside the dialog is the same control
    // afterwards.
    QWidget* focus = window->focusWidget();
    WhenModal("MessageBox", [](QWidget& widget) { Answer(widget, QMessageBox::Ok); });
    MessageBox(owner_->HWindow, "Your Birthdate Entry is incorrect", "Input Error", MB_OK);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->isEnabled());
    EXPECT_EQ(window->focusWidget(), focus);
}

}  // namespace
