#include "platform/client_scroll.h"

#include <QStyle>
#include <QWidget>
#include <algorithm>

#include "platform/controls.h"

namespace {

// The start of a view of `length` at `offset`, moved as little as it takes for the stretch from
// `start` of `size` to show; its start, where it is longer than the view.
int RevealedAlong(int offset, int length, int start, int size) {
    if (start + size > offset + length) offset = start + size - length;
    return std::min(offset, start);
}

int MaximumOf(const QScrollBar* bar) {
    return bar ? bar->maximum() : 0;
}

}  // namespace

ClientScroll::ClientScroll(QWidget& window) : window_(window) {}

void ClientScroll::SetClientSize(QSize size) {
    client_ = size;
    FitInto(size);
}

void ClientScroll::FitInto(QSize room) {
    const int bar = window_.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &window_);
    bool wide = client_.width() > room.width();
    bool tall = client_.height() > room.height();
    // A bar along one edge takes room from the other way too.
    tall = tall || (wide && client_.height() + bar > room.height());
    wide = wide || (tall && client_.width() + bar > room.width());
    const QSize bars(tall ? bar : 0, wide ? bar : 0);
    const QSize window = (client_ + bars).boundedTo(room).expandedTo(bars);
    PlaceBars(window, bars);
    window_.setFixedSize(window);
    ScrollTo(offset_);
}

void ClientScroll::PlaceBars(QSize window, QSize bars) {
    const QSize view = window - bars;
    PlaceBar(across_, Qt::Horizontal, QRect(0, view.height(), view.width(), bars.height()),
             client_.width() - view.width());
    PlaceBar(down_, Qt::Vertical, QRect(view.width(), 0, bars.width(), view.height()),
             client_.height() - view.height());
}

void ClientScroll::PlaceBar(QPointer<QScrollBar>& bar, Qt::Orientation orientation, QRect place,
                            int range) {
    if (place.isEmpty()) {
        delete bar;
        return;
    }
    if (!bar) {
        bar = new QScrollBar(orientation, &window_);
        bar->setFocusPolicy(Qt::NoFocus);
        QObject::connect(bar, &QScrollBar::valueChanged, &window_, [this, orientation](int at) {
            ScrollTo(orientation == Qt::Horizontal ? QPoint(at, offset_.y())
                                                   : QPoint(offset_.x(), at));
        });
    }
    const int length = orientation == Qt::Horizontal ? place.width() : place.height();
    bar->setGeometry(place);
    bar->setRange(0, std::max(0, range));
    bar->setPageStep(length);
    bar->setSingleStep(std::max(1, length / 10));
    bar->raise();
    bar->show();
}

QSize ClientScroll::View() const {
    return QSize(down_ ? down_->x() : window_.width(), across_ ? across_->y() : window_.height());
}

void ClientScroll::Reveal(const QWidget& control) {
    const QSize view = View();
    const QRect place = control.geometry().translated(offset_);
    ScrollTo(QPoint(RevealedAlong(offset_.x(), view.width(), place.x(), place.width()),
                    RevealedAlong(offset_.y(), view.height(), place.y(), place.height())));
}

void ClientScroll::ScrollTo(QPoint offset) {
    offset = QPoint(std::clamp(offset.x(), 0, MaximumOf(across_)),
                    std::clamp(offset.y(), 0, MaximumOf(down_)));
    const QPoint shift = offset_ - offset;
    offset_ = offset;
    if (across_) across_->setValue(offset.x());
    if (down_) down_->setValue(offset.y());
    if (shift.isNull()) return;
    for (QWidget* child : window_.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (IsControl(*child)) child->move(child->pos() + shift);
    }
    window_.update();
}
