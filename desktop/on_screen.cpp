// Keeps the program's windows whole on the screen. An X window manager frames a window only
// once it is mapped, so the frame it reports (_NET_FRAME_EXTENTS) is known only after the
// first place was chosen; each window is looked at again then, and again whenever a screen
// changes. A Wayland client cannot place its windows, so nothing is done there.
#include "on_screen.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <xcb/xcb.h>

namespace gridora {

QPoint PlaceInside(const QRect& window, const QRect& available) {
    const auto axis = [](int at, int size, int start, int room) {
        return std::max(start, std::min(at, start + room - size));
    };
    return {axis(window.x(), window.width(), available.x(), available.width()),
            axis(window.y(), window.height(), available.y(), available.height())};
}

QRect FitFrame(const QRect& frame, const QRect& available, QSize least) {
    if (available.contains(frame)) {
        return frame;
    }
    const QSize size =
        frame.size().boundedTo(available.size()).expandedTo(least).boundedTo(frame.size());
    return {PlaceInside(QRect(frame.topLeft(), size), available), size};
}

namespace {
bool Resizable(const QWidget& window) {
    return window.minimumSize() != window.maximumSize();
}

// What the window manager has told of this window's frame; none before that.
QMargins OwnMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle == nullptr || !window.testAttribute(Qt::WA_WState_Created)) {
        return {};
    }
    QMargins margins = handle->frameMargins();
    // Scaled, each side is the window manager's pixels divided and cut to whole ones: up to
    // one short.
    if (!margins.isNull() && handle->devicePixelRatio() != 1.0) {
        margins += QMargins(1, 1, 1, 1);
    }
    return margins;
}

bool IsFramed(const QWidget& widget) {
    const Qt::WindowType type = widget.windowType();
    return widget.isWindow() && (type == Qt::Window || type == Qt::Dialog);
}

// The area a frame belongs to: the screen it mostly lies on, else the window's own screen
// (the one the toolkit moved it to when its screen went away).
const QScreen* ScreenFor(const QWidget& window, const QRect& frame) {
    if (const QScreen* at = QGuiApplication::screenAt(frame.center())) {
        return at;
    }
    return window.screen();
}

bool CanPlaceWindows() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// Watches the kept windows and the screens. A window is "settling" from the moment it is
// shown (or a screen changed) until its frame has been seen inside, or, where there are no
// frames, until it was activated: till then its moves come from the window manager's placing
// rather than from the user, who may leave it partly off the screen afterwards. Under a
// window manager a window is looked at only once it is framed (_NET_FRAME_EXTENTS told) and
// shown on the screen, where the X server has it: till the window manager's next event the
// toolkit's idea of its place is no more than what was asked for.
class Keeper : public QObject, public QAbstractNativeEventFilter {
  public:
    static Keeper& Instance() {
        static QPointer<Keeper> keeper;
        if (keeper == nullptr) {
            keeper = new Keeper(QCoreApplication::instance());
        }
        return *keeper;
    }

    void Add(QWidget& window) {
        if (states_.contains(&window)) {
            return;
        }
        states_.insert(&window, {});
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, this,
                [this, gone = &window] { states_.remove(gone); });
    }

    enum class Why {
        Shown,   // just shown: settling begins
        Moved,   // moved or resized while settling
        Framed,  // the window manager told its frame
        Changed, // a screen changed, or the user asked for the window (F1)
    };

    // Moves the window inside, at most MovesPerChange times until the next change: a window
    // manager that keeps a place of its own would otherwise be asked for ever.
    void Fit(QWidget& window, Why why) {
        State& state = states_[&window];
        if (why == Why::Shown || why == Why::Changed) {
            state = {true, MovesPerChange};
        }
        if (!window.isVisible() ||
            (window.windowState() &
             (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) != 0) {
            return;
        }
        const bool framed = !OwnMargins(window).isNull();
        const bool managed = wmRunning_ || !FrameMargins(window).isNull();
        if (managed && why != Why::Changed &&
            (!framed || window.windowHandle() == nullptr || !window.windowHandle()->isExposed())) {
            return; // the frame, or the window manager's last move while it maps it, is to come
        }
        const QMargins margins = FrameMargins(window);
        QRect client = window.geometry();
        if (const std::optional<QPoint> at = ServerPlace(window)) {
            client.moveTopLeft(*at);
        }
        const QRect frame = client.marginsAdded(margins);
        const QScreen* screen = ScreenFor(window, frame);
        if (screen == nullptr) {
            return;
        }
        const QSize frameOnly = frame.size() - window.size();
        const QSize least = Resizable(window) ? window.minimumSize() + frameOnly : frame.size();
        const QRect place = FitFrame(frame, AvailableArea(*screen), least);
        if (place == frame) {
            if (framed) {
                state.settling = false;
            }
            return;
        }
        if (state.movesLeft <= 0) {
            state.settling = false;
            return;
        }
        --state.movesLeft;
        PlaceFrame(window, place);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched->isWindowType()) {
            // The window manager has mapped the window: its place is its own from now on.
            if (e->type() == QEvent::Expose) {
                for (auto it = states_.begin(); it != states_.end(); ++it) {
                    if (it.key()->windowHandle() == watched && it->settling) {
                        Fit(*it.key(), Why::Moved);
                        break;
                    }
                }
            }
            return false;
        }
        auto* window = static_cast<QWidget*>(watched);
        switch (e->type()) {
        case QEvent::Show:
            if (QWindow* handle = window->windowHandle(); handle != nullptr) {
                handle->removeEventFilter(this); // once
                handle->installEventFilter(this);
            }
            Fit(*window, Why::Shown);
            break;
        case QEvent::Move:
        case QEvent::Resize:
            if (states_.value(window).settling) {
                Fit(*window, Why::Moved);
            }
            break;
        case QEvent::WindowActivate:
            // Without frames (no window manager, or one that draws none) nothing more comes
            // to wait for.
            if (!wmRunning_ && FrameMargins(*window).isNull()) {
                states_[window].settling = false;
            }
            break;
        case QEvent::Hide:
            states_[window].settling = false;
            break;
        default:
            break;
        }
        return false;
    }

    // The toolkit reads the frame itself once it has seen this event, so the window is looked
    // at after it.
    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
        if (frameExtents_ == XCB_ATOM_NONE || type != "xcb_generic_event_t") {
            return false;
        }
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
            return false;
        }
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event);
        if (notify->atom != frameExtents_) {
            return false;
        }
        for (auto it = states_.cbegin(); it != states_.cend(); ++it) {
            QWidget* window = it.key();
            if (it->settling && window->testAttribute(Qt::WA_WState_Created) &&
                window->internalWinId() == notify->window) {
                framed_ << window;
                lookAgain_.start();
            }
        }
        return false;
    }

  private:
    static constexpr int MovesPerChange = 3;
    struct State {
        bool settling = false;
        int movesLeft = 0;
    };

    explicit Keeper(QObject* parent) : QObject(parent) {
        refit_.setSingleShot(true);
        refit_.setInterval(0);
        connect(&refit_, &QTimer::timeout, this, &Keeper::RefitNow);
        lookAgain_.setSingleShot(true);
        lookAgain_.setInterval(0);
        connect(&lookAgain_, &QTimer::timeout, this, &Keeper::LookAgain);
        for (QScreen* screen : QGuiApplication::screens()) {
            Watch(*screen);
        }
        auto* app = qGuiApp;
        connect(app, &QGuiApplication::screenAdded, this, [this](QScreen* screen) {
            Watch(*screen);
            Refit();
        });
        connect(app, &QGuiApplication::screenRemoved, this, &Keeper::Refit);
        connect(app, &QGuiApplication::primaryScreenChanged, this, &Keeper::Refit);
        WatchFrames();
    }

    // Where the X server has the window: the toolkit learns of the window manager's place for
    // it only with a later event, and until then has the place it asked for.
    std::optional<QPoint> ServerPlace(const QWidget& window) const {
        const QWindow* handle = window.windowHandle();
        if (x11_ == nullptr || handle == nullptr || !window.testAttribute(Qt::WA_WState_Created) ||
            xcb_connection_has_error(x11_) != 0) {
            return std::nullopt;
        }
        xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
            x11_,
            xcb_translate_coordinates(x11_, static_cast<xcb_window_t>(window.internalWinId()),
                                      root_, 0, 0),
            nullptr);
        if (reply == nullptr) {
            return std::nullopt;
        }
        // One scale for the whole screen (QT_SCALE_FACTOR), as the toolkit divides it.
        const qreal ratio = handle->devicePixelRatio();
        const QPoint at(qRound(reply->dst_x / ratio), qRound(reply->dst_y / ratio));
        std::free(reply);
        return at;
    }

    // On X11: whether a window manager runs, and the atom it tells frames by.
    void WatchFrames() {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
        if (c == nullptr || xcb_connection_has_error(c) != 0) {
            return;
        }
        x11_ = c;
        const auto atom = [c](const char* name) -> xcb_atom_t {
            xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
                c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr);
            const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
            std::free(reply);
            return found;
        };
        frameExtents_ = atom("_NET_FRAME_EXTENTS");
        const xcb_atom_t check = atom("_NET_SUPPORTING_WM_CHECK");
        const xcb_screen_t* root = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        if (root != nullptr) {
            root_ = root->root;
        }
        if (check != XCB_ATOM_NONE && root != nullptr) {
            xcb_get_property_reply_t* reply = xcb_get_property_reply(
                c, xcb_get_property(c, 0, root->root, check, XCB_ATOM_WINDOW, 0, 1), nullptr);
            wmRunning_ = reply != nullptr && xcb_get_property_value_length(reply) > 0;
            std::free(reply);
        }
        qGuiApp->installNativeEventFilter(this);
    }

    void Watch(QScreen& screen) {
        connect(&screen, &QScreen::geometryChanged, this, &Keeper::Refit);
        connect(&screen, &QScreen::availableGeometryChanged, this, &Keeper::Refit);
    }

    // After the change has been dealt with everywhere: the toolkit moves the windows of a
    // screen that went away to another one, and a change of size comes in several signals.
    void Refit() { refit_.start(); }

    void RefitNow() {
        for (QWidget* window : states_.keys()) {
            if (window->isVisible()) {
                Fit(*window, Why::Changed);
            }
        }
    }

    void LookAgain() {
        const QList<QPointer<QWidget>> framed = std::exchange(framed_, {});
        for (const QPointer<QWidget>& window : framed) {
            if (window != nullptr && states_.value(window).settling) {
                Fit(*window, Why::Framed);
            }
        }
    }

    QHash<QWidget*, State> states_;
    QTimer refit_;
    QTimer lookAgain_;
    QList<QPointer<QWidget>> framed_;
    xcb_connection_t* x11_ = nullptr;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t frameExtents_ = XCB_ATOM_NONE;
    bool wmRunning_ = false;
};
} // namespace

QMargins FrameMargins(const QWidget& window) {
    if (const QMargins own = OwnMargins(window); !own.isNull()) {
        return own;
    }
    // Not framed yet: as another window is framed, the one of its kind first (a window
    // manager gives a resizable window a grip an unresizable one lacks).
    QMargins other;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top == &window || !top->isVisible() || !IsFramed(*top)) {
            continue;
        }
        const QMargins margins = OwnMargins(*top);
        if (margins.isNull()) {
            continue;
        }
        if (Resizable(*top) == Resizable(window)) {
            return margins;
        }
        other = margins;
    }
    return other;
}

QRect AvailableArea(const QScreen& screen) {
    // Scaled, the screen's size in the program's pixels is rounded, perhaps up: its last pixel
    // may be only partly there.
    QRect available = screen.availableGeometry();
    if (screen.devicePixelRatio() != 1.0) {
        available.adjust(0, 0, -1, -1);
    }
    return available;
}

void PlaceFrame(QWidget& window, const QRect& frame) {
    const QMargins margins = FrameMargins(window);
    if (window.testAttribute(Qt::WA_WState_Created)) {
        // The window's own place, the frame drawn around it: a hidden window's frame is not
        // counted by the toolkit's own move.
        window.setGeometry(frame.marginsRemoved(margins));
    } else {
        // Shown, a window not made yet goes by its frame's corner, whatever the frame.
        window.resize(frame.marginsRemoved(margins).size());
        window.move(frame.topLeft());
    }
}

void KeepOnScreen(QWidget& window) {
    if (CanPlaceWindows()) {
        Keeper::Instance().Add(window);
    }
}

void BringOnScreen(QWidget& window) {
    if (CanPlaceWindows()) {
        Keeper::Instance().Add(window);
        Keeper::Instance().Fit(window, Keeper::Why::Changed);
    }
}

} // namespace gridora
