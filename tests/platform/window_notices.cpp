#include "window_notices.h"

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QByteArray>

namespace {

constexpr std::uint8_t kBadWindow = 3;

bool Deliver(void* notice) {
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", notice,
                                                                   &result);
}

xcb_window_t IdOf(const QWidget& window) {
    return static_cast<xcb_window_t>(window.internalWinId());
}

}  // namespace

bool NoticeWindowDestroyed(const QWidget& window) {
    xcb_destroy_notify_event_t notice{};
    notice.response_type = XCB_DESTROY_NOTIFY;
    notice.event = IdOf(window);
    notice.window = IdOf(window);
    return Deliver(&notice);
}

bool NoticeNoSuchWindow(const QWidget& window) {
    xcb_generic_error_t notice{};
    notice.response_type = 0;
    notice.error_code = kBadWindow;
    notice.resource_id = IdOf(window);
    return Deliver(&notice);
}
