#pragma once
// The window of a dialog: its client area holds the template's controls. It turns the user's
// keys, clicks, paints and Close command into the dialog object's messages.

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <vector>

#include "platform/client_scroll.h"

class TDialog;
class QPushButton;

class DialogWidget final : public QWidget {
  public:
    explicit DialogWidget(TDialog& dialog);

    // After the object is gone, the window delivers nothing more.
    void Detach() { dialog_ = nullptr; }
    TDialog* Dialog() const { return dialog_; }
    bool IsHandlingEvent() const { return eventDepth_ > 0; }

    // Takes the child controls as they stand, in the order they were made: the template's,
    // then those of the child objects. Their keys come to this window first.
    void AdoptControls();
    void FocusFirstTabStop();

    QPushButton* FocusedButton() const;
    QPushButton* ButtonWithMnemonic(QChar letter) const;
    bool HasControl(int id) const;
    void MoveFocus(int step);
    // A control's notification or a key acting as a control.
    void Command(int id, int notification = 0);

    // The client area the template and the controls make; the window shows what of it fits.
    ClientScroll& Client() { return client_; }
    const ClientScroll& Client() const { return client_; }
    // Fits the window, frame included, to the free area of its screen and moves it inside it;
    // until the window manager has framed it, its owner's frame, if given, stands in for its
    // own. Done again once it is framed, each time it shows.
    void FitOnScreen(const QWidget* owner);

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void FitOnceFramed(QEvent::Type type);

    TDialog* dialog_;
    ClientScroll client_{*this};
    int eventDepth_ = 0;
    bool fittedInFrame_ = false;
    std::vector<QPointer<QWidget>> tabStops_;
    std::vector<QPointer<QWidget>> controls_;
};
