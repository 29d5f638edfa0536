#pragma once
// What the GUI tests share: the program's windows seen as Qt widgets, acting on modal windows
// from inside their own loops (with a guard so a test cannot hang), and a fixture that sets up
// the application with its main window as the program does.

#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/tcalc.h"
#include "app/tcalc_app.h"
#include "resources/resource_ids.h"

// The widget of a built window object.
QWidget& WidgetOf(const TWindowsObject& window);
// A dialog's controls in the order they were made: the template's, then those added in code.
std::vector<QWidget*> ControlsOf(QWidget& dialog);
int IdOf(const QWidget& control);
QLineEdit* FieldOf(QWidget& dialog, int id);
// The id of the control that has the focus in the dialog, or 0.
int FocusedId(QWidget& dialog);

// Once the modal window named `name` (a template name, or "MessageBox") is the active one,
// runs `act` on it from its own loop. After 5 s without it the test fails and every modal
// window is closed.
void WhenModal(const char* name, std::function<void(QWidget&)> act);
// The same, for whichever of `names` comes first.
void WhenModal(const QStringList& names, std::function<void(QWidget&)> act);

// Counts the windows named `name` that are shown while it exists.
class ShowCounter : public QObject {
  public:
    explicit ShowCounter(const char* name);
    ~ShowCounter() override;
    int Count() const { return count_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QString name_;
    int count_ = 0;
};
// Drops the waits whose window never came and tells how many there were; the fixture fails
// on any.
int CancelModalWaits();

// Keys as the user presses them: to the window's focused control, or to the window.
void PressKey(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Empties a field, then types `text` into it key by key.
void TypeInto(QWidget& dialog, int id, const QString& text);
// Clicks a button by id.
void Click(QWidget& dialog, int id);

struct MessageBoxSeen {
    QString caption;
    QString text;
    const QWidget* owner = nullptr;
    bool okOnly = false;  // one button, OK, and no icon
};
// Reads a message box and presses its OK.
MessageBoxSeen ReadAndDismiss(QWidget& box);

// A rendered picture of a window's paint, decoded from the platform's PNG.
QImage RenderedPicture(TWindowsObject& window, int width = 0, int height = 0);

// The application and its main window, built and shown as Run does, without its loop.
class ProgramTest : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    TCalc& Main() { return *main_; }
    QWidget& MainWidget() { return WidgetOf(*main_); }
    // The Compatibility button, clicked; returns when the reading has ended.
    void PressCompatibility();

    std::unique_ptr<TCalcApp> app_;
    TCalc* main_ = nullptr;
    int liveObjectsBefore_ = 0;
};
