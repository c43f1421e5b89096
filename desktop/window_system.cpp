#include "window_system.h"

#include <QGuiApplication>
#include <atomic>
#include <xcb/xcb.h>

namespace gridora {

namespace {
// Read by the message handler, from whatever thread logs.
std::atomic<xcb_connection_t*> connection{nullptr};
} // namespace

void WatchWindowSystem() {
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        connection.store(x11->connection());
    }
}

int WindowSystemError() {
    xcb_connection_t* c = connection.load();
    return c != nullptr ? xcb_connection_has_error(c) : 0;
}

} // namespace gridora
