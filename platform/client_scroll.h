#pragma once
// The client area of a dialog window too small for it: the window shows the part that fits,
// with scroll bars, while the controls and the painting keep the client area's own size and
// coordinates. On a screen with room for the whole area there is nothing to scroll.

#include <QPoint>
#include <QPointer>
#include <QScrollBar>
#include <QSize>

class QWidget;

class ClientScroll {
  public:
    explicit ClientScroll(QWidget& window);

    QSize ClientSize() const { return client_; }
    // The window shows all of a client area of `size`.
    void SetClientSize(QSize size);
    // The window as large as the client area, or as `room` where that is smaller.
    void FitInto(QSize room);
    // Where the part shown starts in the client area.
    QPoint Offset() const { return offset_; }
    // Scrolls as little as it takes for all of `control` to show.
    void Reveal(const QWidget& control);

  private:
    void ScrollTo(QPoint offset);
    // The bars are there only while there is something to scroll.
    void PlaceBars(QSize window, QSize bars);
    void PlaceBar(QPointer<QScrollBar>& bar, Qt::Orientation orientation, QRect place, int range);
    QSize View() const;

    QWidget& window_;
    QSize client_;
    QPoint offset_;
    QPointer<QScrollBar> across_;
    QPointer<QScrollBar> down_;
};
