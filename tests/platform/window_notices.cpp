#include "window_notices.h"

#include <xcb/xcb.h>

#include <QAbstractEventDispatcher>
#include <QByteArray>

void NoticeWindowDestroyed(const QWidget& window) {
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    xcb_destroy_notify_event_t notice{};
    notice.response_type = XCB_DESTROY_NOTIFY;
    notice.event = id;
    notice.window = id;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &notice,
                                                            &result);
}
