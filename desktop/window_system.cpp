#include "window_system.h"

#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintDevice>
#include <QRegion>
#include <QScreen>
#include <QWindow>
#include <atomic>
#include <xcb/xcb.h>

namespace gridora {

namespace {
// Read by the message handler, from whatever thread logs.
std::atomic<xcb_connection_t*> connection{nullptr};
} // namespace

QString WhyWindowsCannotBeDrawn() {
    // Elsewhere the toolkit draws into pictures of its own format, and hands them over.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return {};
    }
    // The toolkit takes the picture format of a window's backing store from the X visual;
    // where it has none, every window stays black and each paint fails with a warning. Large
    // enough to be a picture at a quarter scale; at a scale the device exists once painting
    // has begun.
    QWindow probe;
    probe.resize(16, 16);
    probe.create();
    QBackingStore store(&probe);
    store.resize(probe.size());
    store.beginPaint(QRegion(0, 0, 16, 16));
    const QPaintDevice* device = store.paintDevice();
    const bool drawn = device != nullptr && device->paintEngine() != nullptr;
    store.endPaint();
    if (drawn) {
        return {};
    }
    const QScreen* screen = QGuiApplication::primaryScreen();
    return QStringLiteral("the toolkit cannot draw in this display's colours (colour depth %1)")
        .arg(screen != nullptr ? screen->depth() : 0);
}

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
