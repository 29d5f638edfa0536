#include "platform/picture_control.h"

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QStyle>
#include <algorithm>

#include "platform/controls.h"
#include "platform/dialog_widget.h"
#include "platform/picture_view.h"
#include "platform/screen_placement.h"
#include "platform/window_handle.h"

namespace {

PictureView* PictureOf(HWND dialog, int id) {
    return dynamic_cast<PictureView*>(ControlOf(dialog, id));
}

// The window of the dialog's owner, if it has one that is built.
const QWidget* OwnerOf(HWND dialog) {
    const TWindowsObject* owner = dialog->object ? dialog->object->Parent() : nullptr;
    return owner ? WindowWidget(owner->HWindow) : nullptr;
}

// As large as the whole picture, no larger than `most`: where it must scroll one way, the scroll
// bar takes its room the other way too, if there is room for it.
QSize ShownSize(const PictureView& view, QSize most) {
    const QSize whole = view.WholeSize();
    QSize shown = whole.boundedTo(most);
    const int bar = view.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &view);
    if (whole.height() > shown.height())
        shown.setWidth(std::min(whole.width() + bar, most.width()));
    if (whole.width() > shown.width())
        shown.setHeight(std::min(whole.height() + bar, most.height()));
    return shown.expandedTo(view.size());
}

}  // namespace

bool SetDlgItemPicture(HWND dialog, int id, std::string_view png, double scale) {
    PictureView* view = PictureOf(dialog, id);
    if (!view) return false;
    QImage picture;
    if (!picture.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                              static_cast<int>(png.size()), "PNG")) {
        return false;
    }
    picture.setDevicePixelRatio(scale);
    view->SetPicture(picture);
    return true;
}

bool FitDlgItemToPicture(HWND dialog, int id) {
    PictureView* view = PictureOf(dialog, id);
    auto* window = dynamic_cast<DialogWidget*>(WindowWidget(dialog));
    if (!view || !window) return false;
    const QWidget* owner = OwnerOf(dialog);
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return true;
    const QMargins frame = owner ? WindowFrame(*owner) : QMargins();
    const QSize client = window->Client().ClientSize();
    const QSize room = screen->availableGeometry().size().shrunkBy(frame) - client;
    const QSize growth =
        ShownSize(*view, view->size() + room.expandedTo(QSize(0, 0))) - view->size();
    const QRect picture = view->geometry();
    for (QWidget* control : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control == view || !IsControl(*control) || control->y() <= picture.bottom()) continue;
        const int right = control->x() > picture.center().x() ? growth.width() : 0;
        control->move(control->pos() + QPoint(right, growth.height()));
    }
    view->resize(view->size() + growth);
    window->Client().SetClientSize(client + growth);
    return true;
}
