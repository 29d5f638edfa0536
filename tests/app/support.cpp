#include "support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QtTest/QTest>
#include <set>

#include "platform/dialog_window.h"
#include "platform/paint_capture.h"
#include "platform/qt_bridge.h"

namespace {

constexpr int kGuardMilliseconds = 5000;
constexpr int kPollMilliseconds = 2;

// The waits whose window has not come yet.
std::set<QTimer*> pendingWaits;

void CloseModalWindows() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible() || !window->isModal()) continue;
        if (auto* box = qobject_cast<QMessageBox*>(window)) {
            box->done(QMessageBox::Ok);
        } else {
            window->close();
        }
    }
}

}  // namespace

QWidget& WidgetOf(const TWindowsObject& window) {
    QWidget* widget = ::WidgetOf(window.HWindow);
    if (!widget) throw std::logic_error("the window is not built");
    return *widget;
}

std::vector<QWidget*> ControlsOf(QWidget& dialog) {
    std::vector<QWidget*> controls;
    for (QWidget* child : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->property("controlId").isValid()) controls.push_back(child);
    }
    return controls;
}

int IdOf(const QWidget& control) {
    return control.property("controlId").toInt();
}

QLineEdit* FieldOf(QWidget& dialog, int id) {
    return qobject_cast<QLineEdit*>(ControlOf(HandleOf(&dialog), id));
}

int FocusedId(QWidget& dialog) {
    QWidget* focus = dialog.focusWidget();
    return focus && focus->property("controlId").isValid() ? IdOf(*focus) : 0;
}

void WhenModal(const char* name, std::function<void(QWidget&)> act) {
    WhenModal(QStringList{QString::fromUtf8(name)}, std::move(act));
}

void WhenModal(const QStringList& names, std::function<void(QWidget&)> act) {
    auto* timer = new QTimer;
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    pendingWaits.insert(timer);
    const QStringList wanted = names;
    QObject::connect(timer, &QTimer::timeout, [timer, clock, wanted, act] {
        QWidget* modal = QApplication::activeModalWidget();
        const bool found = modal && modal->isVisible() && wanted.contains(modal->objectName());
        if (!found && clock->elapsed() < kGuardMilliseconds) return;
        timer->stop();
        timer->deleteLater();
        pendingWaits.erase(timer);
        if (found) {
            act(*modal);
            return;
        }
        ADD_FAILURE() << "no modal window " << wanted.join('/').toStdString() << " came up";
        CloseModalWindows();
    });
    timer->start(kPollMilliseconds);
}

ShowCounter::ShowCounter(const char* name) : name_(QString::fromUtf8(name)) {
    qApp->installEventFilter(this);
}

ShowCounter::~ShowCounter() {
    qApp->removeEventFilter(this);
}

bool ShowCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->isWindow() && watched->objectName() == name_) {
        ++count_;
    }
    return false;
}

int CancelModalWaits() {
    const int count = static_cast<int>(pendingWaits.size());
    for (QTimer* timer : pendingWaits)
        delete timer;
    pendingWaits.clear();
    return count;
}

void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, key, modifiers);
}

void TypeInto(QWidget& dialog, int id, const QString& text) {
    QLineEdit* field = FieldOf(dialog, id);
    ASSERT_NE(field, nullptr) << "no field " << id;
    field->setFocus(Qt::OtherFocusReason);
    field->clear();
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(field, c.toLatin1());
            continue;
        }
        // Beyond ASCII there is no key code: the key brings its text alone.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

void Click(QWidget& dialog, int id) {
    auto* button = qobject_cast<QAbstractButton*>(ControlOf(HandleOf(&dialog), id));
    ASSERT_NE(button, nullptr) << "no button " << id;
    QTest::mouseClick(button, Qt::LeftButton);
}

MessageBoxSeen ReadAndDismiss(QWidget& window) {
    MessageBoxSeen seen;
    auto* box = qobject_cast<QMessageBox*>(&window);
    if (!box) {
        ADD_FAILURE() << "not a message box";
        return seen;
    }
    seen.caption = box->windowTitle();
    seen.text = box->text();
    seen.owner = box->parentWidget();
    seen.okOnly = box->buttons().size() == 1 && box->button(QMessageBox::Ok) &&
                  box->icon() == QMessageBox::NoIcon;
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
        ok->click();
    } else {
        box->done(QMessageBox::Ok);
    }
    return seen;
}

QImage RenderedPicture(TWindowsObject& window, int width, int height) {
    const std::string png = RenderPaintPng(window, width, height);
    return QImage::fromData(reinterpret_cast<const uchar*>(png.data()),
                            static_cast<int>(png.size()), "PNG")
        .convertToFormat(QImage::Format_RGB32);
}

void ProgramTest::SetUp() {
    liveObjectsBefore_ = TWindowsObject::LiveCount();
    static char commandLine[] = "";
    app_ = std::make_unique<TCalcApp>("Calc", nullptr, nullptr, commandLine, SW_SHOWNORMAL);
    app_->InitMainWindow();
    main_ = dynamic_cast<TCalc*>(app_->MainWindow);
    ASSERT_NE(main_, nullptr);
    ASSERT_TRUE(main_->Create());
    ShowDialogWindow(*main_, SW_SHOWNORMAL);
}

void ProgramTest::TearDown() {
    EXPECT_EQ(CancelModalWaits(), 0) << "a modal window the test waited for never came";
    CloseModalWindows();
    app_.reset();
    main_ = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TWindowsObject::LiveCount(), liveObjectsBefore_) << "window objects left behind";
}

void ProgramTest::PressCompatibility() {
    Click(MainWidget(), kCompatibilityButtonId);
}
