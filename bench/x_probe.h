// What the X benchmarks share: a child program with its CPU clock, and the X server seen
// through DAMAGE (a window's first frame) and XTEST (clicks and keys), with the game's layout.
#pragma once

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace probe {

using Clock = std::chrono::steady_clock;

inline double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The main window's fixed layout, in client coordinates (below the menu bar).
constexpr int ClientHeight = 190;
constexpr int BoardLeft = 16;     // first cell's left edge
constexpr int BoardTop = 64 + 16; // first cell's top edge
constexpr int CellPitch = 32;
constexpr int CellSize = 33;
constexpr int BoardExtent = 2 * CellPitch + CellSize;

// A frame counts once it covers this share of its window.
constexpr double FrameShare = 0.9;

constexpr auto PollInterval = std::chrono::microseconds(250);
constexpr auto WaitLimit = std::chrono::seconds(20);

inline pid_t running = 0; // the program under test, so that giving up does not leave it behind

[[noreturn]] inline void Fail(const std::string& what) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, what.c_str());
    if (running > 0) {
        ::kill(running, SIGKILL);
        ::waitpid(running, nullptr, 0);
    }
    std::exit(1);
}

inline int xErrors = 0;
inline int CountError(Display*, XErrorEvent*) {
    ++xErrors; // a window that goes away under us is not fatal
    return 0;
}

class Child {
  public:
    explicit Child(const std::string& path, const std::string& argument = {}) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(path.c_str()),
                        argument.empty() ? nullptr : const_cast<char*>(argument.c_str()), nullptr};
        start = Clock::now();
        const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            Fail("cannot start " + path + ": " + std::strerror(rc));
        }
        running = pid;
        if (clock_getcpuclockid(pid, &cpuClock) != 0) {
            Fail("cannot read the CPU clock of " + path);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (!exited) {
            ::kill(pid, SIGKILL);
            Reap(true);
        }
    }

    // User and system time of all the child's threads so far.
    double CpuMs() const {
        timespec t{};
        if (clock_gettime(cpuClock, &t) != 0) {
            return 0;
        }
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
    }

    // Collects the child's exit status without waiting unless asked to.
    bool Reap(bool block) {
        if (exited) {
            return true;
        }
        int status = 0;
        const pid_t r = wait4(pid, &status, block ? 0 : WNOHANG, &usage);
        if (r == pid) {
            exited = true;
            this->status = status;
            running = 0;
        }
        return exited;
    }

    bool WaitExit(std::chrono::milliseconds limit) {
        const auto end = Clock::now() + limit;
        while (!Reap(false)) {
            if (Clock::now() > end) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    pid_t pid = 0;
    clockid_t cpuClock{};
    Clock::time_point start;
    bool exited = false;
    int status = 0;
    rusage usage{};
};

// A window once the server has drawn most of it.
struct Frame {
    Window id = 0;
    int x = 0, y = 0, width = 0, height = 0; // on the screen
    Clock::time_point mapped;
    Clock::time_point drawn;
    double cpuMs = 0; // the child's CPU time when the frame was seen
};

class Server {
  public:
    Server() {
        dpy_ = XOpenDisplay(nullptr);
        if (dpy_ == nullptr) {
            Fail("cannot open the display (is DISPLAY set?)");
        }
        int event = 0, error = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(dpy_, &event, &error, &major, &minor)) {
            Fail("the X server has no XTEST extension");
        }
        if (!XDamageQueryExtension(dpy_, &damageEvent_, &error)) {
            Fail("the X server has no DAMAGE extension");
        }
        XSetErrorHandler(CountError);
        root_ = DefaultRootWindow(dpy_);
        XSelectInput(dpy_, root_, SubstructureNotifyMask);
        damage_ = XDamageCreate(dpy_, root_, XDamageReportRawRectangles);
        netWmPid_ = XInternAtom(dpy_, "_NET_WM_PID", False);
        wmProtocols_ = XInternAtom(dpy_, "WM_PROTOCOLS", False);
        wmDelete_ = XInternAtom(dpy_, "WM_DELETE_WINDOW", False);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() {
        XDamageDestroy(dpy_, damage_);
        XCloseDisplay(dpy_);
    }

    void Forget() { XSync(dpy_, True); } // drops notices of earlier runs

    enum class Kind { TopLevel, Popup };

    // Waits for the next window of the child of the given kind to be mapped and drawn over
    // most of its area. A top-level is told by its _NET_WM_PID; a popup (a menu) is the next
    // override-redirect window mapped.
    std::optional<Frame> WaitForFrame(Child& child, Kind kind, Clock::duration limit = WaitLimit) {
        std::optional<Frame> f;
        std::vector<unsigned char> covered;
        long coveredCount = 0;
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            while (XPending(dpy_) > 0) {
                XEvent e;
                XNextEvent(dpy_, &e);
                if (!f && e.type == MapNotify) {
                    const bool popup = e.xmap.override_redirect != 0;
                    if (popup != (kind == Kind::Popup) ||
                        (!popup && PidOf(e.xmap.window) != child.pid)) {
                        continue;
                    }
                    XWindowAttributes a;
                    const int before = xErrors;
                    if (!XGetWindowAttributes(dpy_, e.xmap.window, &a) || xErrors != before ||
                        a.width < 20 || a.height < 20) {
                        continue; // not a real window (Qt's 1x1 helpers), or gone already
                    }
                    f = Frame{e.xmap.window, a.x, a.y, a.width, a.height, Clock::now(), {}, 0};
                    covered.assign(
                        static_cast<std::size_t>(a.width) * static_cast<std::size_t>(a.height), 0);
                } else if (f && e.type == damageEvent_ + XDamageNotify) {
                    const auto& d = *reinterpret_cast<XDamageNotifyEvent*>(&e);
                    const auto now = Clock::now();
                    const double cpu = child.CpuMs();
                    const int x0 = std::max<int>(d.area.x, f->x);
                    const int y0 = std::max<int>(d.area.y, f->y);
                    const int x1 = std::min<int>(d.area.x + d.area.width, f->x + f->width);
                    const int y1 = std::min<int>(d.area.y + d.area.height, f->y + f->height);
                    for (int y = y0; y < y1; ++y) {
                        unsigned char* row = &covered[static_cast<std::size_t>(y - f->y) *
                                                      static_cast<std::size_t>(f->width)];
                        for (int x = x0 - f->x; x < x1 - f->x; ++x) {
                            coveredCount += row[x] == 0 ? 1 : 0;
                            row[x] = 1;
                        }
                    }
                    if (static_cast<double>(coveredCount) >=
                        FrameShare * static_cast<double>(f->width * f->height)) {
                        f->drawn = now;
                        f->cpuMs = cpu;
                        return f;
                    }
                }
            }
            if (child.Reap(false)) {
                return std::nullopt;
            }
            pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
            ::poll(&fd, 1, 2);
        }
        return std::nullopt;
    }

    struct Place {
        int x, y;       // client area's top-left on the screen
        int menuHeight; // menu bar above the client area
    };

    static Place PlaceOf(const Frame& f) {
        const int menu = f.height - ClientHeight;
        return Place{f.x, f.y + menu, menu};
    }

    // The board's square, as on the screen now.
    struct Shot {
        std::vector<unsigned long> pixels;
        unsigned long at(int x, int y) const {
            return pixels[static_cast<std::size_t>(y) * BoardExtent + static_cast<std::size_t>(x)];
        }
    };

    Shot Board(const Place& p) {
        Shot s;
        s.pixels.resize(static_cast<std::size_t>(BoardExtent) * BoardExtent);
        XImage* img = XGetImage(dpy_, root_, p.x + BoardLeft, p.y + BoardTop, BoardExtent,
                                BoardExtent, AllPlanes, ZPixmap);
        if (img == nullptr) {
            return s;
        }
        for (int y = 0; y < BoardExtent; ++y) {
            for (int x = 0; x < BoardExtent; ++x) {
                s.pixels[static_cast<std::size_t>(y) * BoardExtent + static_cast<std::size_t>(x)] =
                    XGetPixel(img, x, y);
            }
        }
        XDestroyImage(img);
        return s;
    }

    void MoveTo(int x, int y) {
        XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), x, y, CurrentTime);
        XSync(dpy_, False);
    }

    void Click() {
        XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
        XFlush(dpy_);
    }

    // Presses and releases the key of the keysym, with Control held when asked, as one
    // stroke; the time just before the press is sent.
    Clock::time_point Key(KeySym sym, bool control = false) {
        const KeyCode code = XKeysymToKeycode(dpy_, sym);
        const KeyCode ctrl = XKeysymToKeycode(dpy_, XK_Control_L);
        if (control) {
            XTestFakeKeyEvent(dpy_, ctrl, True, CurrentTime);
        }
        const auto at = Clock::now();
        XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
        if (control) {
            XTestFakeKeyEvent(dpy_, ctrl, False, CurrentTime);
        }
        XFlush(dpy_);
        return at;
    }

    // Gives the window the keyboard, as a window manager does when a window comes up.
    void Focus(Window w) {
        XSetInputFocus(dpy_, w, RevertToPointerRoot, CurrentTime);
        XSync(dpy_, False);
    }

    void Close(Window w) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = wmProtocols_;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(wmDelete_);
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(dpy_, w, False, NoEventMask, &e);
        XFlush(dpy_);
    }

    // Waits until the window is unmapped; false when it stays.
    bool WaitUnmap(Window w, std::chrono::milliseconds limit) {
        const auto end = Clock::now() + limit;
        while (Clock::now() < end) {
            while (XPending(dpy_) > 0) {
                XEvent e;
                XNextEvent(dpy_, &e);
                if ((e.type == UnmapNotify && e.xunmap.window == w) ||
                    (e.type == DestroyNotify && e.xdestroywindow.window == w)) {
                    return true;
                }
            }
            pollfd fd{ConnectionNumber(dpy_), POLLIN, 0};
            ::poll(&fd, 1, 2);
        }
        return false;
    }

  private:
    pid_t PidOf(Window w) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        pid_t pid = 0;
        if (XGetWindowProperty(dpy_, w, netWmPid_, 0, 1, False, XA_CARDINAL, &type, &format, &count,
                               &after, &data) == Success &&
            data != nullptr) {
            if (type == XA_CARDINAL && format == 32 && count == 1) {
                pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
            }
            XFree(data);
        }
        return pid;
    }

    Display* dpy_;
    Window root_;
    Damage damage_;
    int damageEvent_ = 0;
    Atom netWmPid_, wmProtocols_, wmDelete_;
};

inline bool CellDiffers(const Server::Shot& a, const Server::Shot& b, int cell) {
    // The inside of the cell: its bevel changes while it is held down.
    const int left = (cell % 3) * CellPitch + 3;
    const int top = (cell / 3) * CellPitch + 3;
    for (int y = top; y < top + CellSize - 6; ++y) {
        for (int x = left; x < left + CellSize - 6; ++x) {
            if (a.at(x, y) != b.at(x, y)) {
                return true;
            }
        }
    }
    return false;
}

// Starts the program and waits for its first frame.
inline Frame Launch(Server& screen, Child& child, const char* label) {
    const std::optional<Frame> f = screen.WaitForFrame(child, Server::Kind::TopLevel);
    if (!f) {
        Fail(std::string("no first frame from ") + label);
    }
    return *f;
}

// Closes the program as a user would; true when it quit by itself.
inline bool Finish(Server& screen, Child& child, Window w) {
    screen.Close(w);
    if (child.WaitExit(std::chrono::seconds(5))) {
        return true;
    }
    ::kill(child.pid, SIGTERM);
    if (!child.WaitExit(std::chrono::seconds(2))) {
        ::kill(child.pid, SIGKILL);
        child.Reap(true);
    }
    return false;
}

// Median and quartiles, interpolating between neighbours.
struct Spread {
    double q1 = 0, median = 0, q3 = 0;
    std::size_t n = 0;
};

inline Spread SpreadOf(std::vector<double> v) {
    Spread s;
    s.n = v.size();
    if (v.empty()) {
        return s;
    }
    std::sort(v.begin(), v.end());
    auto at = [&](double q) {
        const double pos = q * static_cast<double>(v.size() - 1);
        const auto lo = static_cast<std::size_t>(pos);
        const std::size_t hi = std::min(lo + 1, v.size() - 1);
        return v[lo] + (v[hi] - v[lo]) * (pos - static_cast<double>(lo));
    };
    s.q1 = at(0.25);
    s.median = at(0.5);
    s.q3 = at(0.75);
    return s;
}

inline std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        r.push_back(a[i] / b[i]);
    }
    return r;
}

} // namespace probe
