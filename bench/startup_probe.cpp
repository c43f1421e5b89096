// Times the game's start-up against the minimal Qt program, the first Settings and About box
// after start-up, and the game's answer to a click on the board, on a bare X server (Xvfb,
// no window manager).
//
// Start-up is timed from just before the program is spawned to its first frame: the moment
// the server has drawn over 90 % of its main window. The probe watches the root window with
// the DAMAGE extension, which reports every rectangle drawn on the screen as it is drawn, so
// there is no polling and no sampling error. The window is the first top-level that the
// server maps (MapNotify on the root's substructure) whose _NET_WM_PID is the child's; only
// drawing after that map counts. At the moment the frame is seen the probe reads the child's
// CPU clock (user and system time of all its threads, in nanoseconds), so the CPU time is
// that of the start-up alone, not of the run up to its exit.
//
// Each round starts both programs, one after the other, and alternates which goes first, so
// that neither always runs on a cache the other has just warmed and a slow spell of the
// machine falls on both alike. Every figure is reported as the median of the per-round
// ratios (game / minimal) with its interquartile range: a ratio of two programs measured
// side by side is much steadier than either time.
//
// Peak memory is the child's ru_maxrss from wait4. Each program is closed the way a user
// closes it (WM_DELETE_WINDOW), with SIGTERM and then SIGKILL only if it does not quit.
//
// The first dialog after start-up: as soon as the game's first frame is seen, the probe
// clicks Settings on the menu bar, or the Help menu and then its About item, and times from
// that click to the dialog being mapped and drawn over 90 % of its area. (A click, not
// Ctrl+S: without a window manager the keyboard reaches the window only once Qt has taken
// the focus, some time after the first frame.)
//
// Click-to-reply sends the click with XTEST, as `xdotool click` does, but from this process:
// spawning xdotool would add its own start to every sample. The reply is painted when any
// cell other than the clicked one differs from how it looked before the click. New game
// empties the board between clicks.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <algorithm>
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

namespace {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// The main window's fixed layout, in client coordinates (below the menu bar).
constexpr int ClientHeight = 190;
constexpr int BoardLeft = 16;     // first cell's left edge
constexpr int BoardTop = 64 + 16; // first cell's top edge
constexpr int CellPitch = 32;
constexpr int CellSize = 33;
constexpr int NewGameX = 376 + 105 / 2; // the New game button's centre
constexpr int NewGameY = 104 + 25 / 2;
constexpr int BoardExtent = 2 * CellPitch + CellSize;
// The middles of "Settings" and "Help" on the menu bar, in window coordinates.
constexpr int SettingsMenuX = 59;
constexpr int HelpMenuX = 101;
// Where the pointer rests during start-ups: on the board (the game opens at 143, 141), which
// also gives the game the keyboard, as the keyboard follows the pointer without a window
// manager.
constexpr int RestX = 143 + BoardLeft + CellPitch;
constexpr int RestY =
    141 + 20 + BoardTop + CellPitch; // the middle of "Help" on the menu bar, window coordinates

// A frame counts once it covers this share of its window.
constexpr double FrameShare = 0.9;

constexpr auto PollInterval = std::chrono::microseconds(250);
constexpr auto WaitLimit = std::chrono::seconds(20);

struct Options {
    std::string game;
    std::string floor;
    int runs = 40; // rounds, each one start of each program
    int warmup = 2;
    int dialogLaunches = 10; // of each dialog
    int clickLaunches = 2;
    int clicksPerLaunch = 10;
    bool verbose = false;
};

pid_t running = 0; // the program under test, so that giving up does not leave it behind

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "startup_probe: %s\n", what.c_str());
    if (running > 0) {
        ::kill(running, SIGKILL);
        ::waitpid(running, nullptr, 0);
    }
    std::exit(1);
}

int xErrors = 0;
int CountError(Display*, XErrorEvent*) {
    ++xErrors; // a window that goes away under us is not fatal
    return 0;
}

class Child {
  public:
    explicit Child(const std::string& path) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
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
    std::optional<Frame> WaitForFrame(Child& child, Kind kind) {
        std::optional<Frame> f;
        std::vector<unsigned char> covered;
        long coveredCount = 0;
        const auto end = Clock::now() + WaitLimit;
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

bool CellDiffers(const Server::Shot& a, const Server::Shot& b, int cell) {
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
Frame Launch(Server& screen, Child& child, const char* label) {
    const std::optional<Frame> f = screen.WaitForFrame(child, Server::Kind::TopLevel);
    if (!f) {
        Fail(std::string("no first frame from ") + label);
    }
    return *f;
}

// Closes the program as a user would; true when it quit by itself.
bool Finish(Server& screen, Child& child, Window w) {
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

struct Sample {
    double mappedMs = 0;
    double frameMs = 0; // exec to the first frame
    double cpuMs = 0;   // CPU time to the first frame
    long peakKiB = 0;
};

Sample StartOnce(Server& screen, const std::string& path, const char* label) {
    screen.Forget();
    Child child(path);
    const Frame f = Launch(screen, child, label);
    Sample s;
    s.mappedMs = Ms(f.mapped - child.start);
    s.frameMs = Ms(f.drawn - child.start);
    s.cpuMs = f.cpuMs;
    if (!Finish(screen, child, f.id)) {
        std::fprintf(stderr, "startup_probe: %s did not quit when closed; killed\n", label);
    }
    s.peakKiB = child.usage.ru_maxrss;
    return s;
}

enum class Dialog { Settings, About };

// Starts the game and opens the dialog the moment the first frame is seen; returns the time
// from the click on the menu item to the dialog's first frame.
double FirstDialog(Server& screen, const Options& o, Dialog which) {
    screen.MoveTo(RestX, RestY);
    screen.Forget();
    Child child(o.game);
    const Frame main = Launch(screen, child, "the game");
    const Server::Place p = Server::PlaceOf(main);
    Clock::time_point asked;
    if (which == Dialog::Settings) {
        screen.MoveTo(main.x + SettingsMenuX, main.y + p.menuHeight / 2);
        asked = Clock::now();
        screen.Click();
    } else {
        screen.MoveTo(main.x + HelpMenuX, main.y + p.menuHeight / 2);
        screen.Click();
        const std::optional<Frame> menu = screen.WaitForFrame(child, Server::Kind::Popup);
        if (!menu) {
            Fail("the Help menu did not open");
        }
        // About is the menu's last item.
        screen.MoveTo(menu->x + menu->width / 2, menu->y + menu->height - 8);
        asked = Clock::now();
        screen.Click();
    }
    const std::optional<Frame> dialog = screen.WaitForFrame(child, Server::Kind::TopLevel);
    if (!dialog) {
        Fail(which == Dialog::Settings ? "the Settings item did not show Settings"
                                       : "the About item did not show the About box");
    }
    const double ms = Ms(dialog->drawn - asked);
    screen.Close(dialog->id);
    screen.WaitUnmap(dialog->id, std::chrono::seconds(2));
    Finish(screen, child, main.id);
    return ms;
}

std::vector<double> ClickReplies(Server& screen, const Options& o) {
    std::vector<double> replies;
    for (int launch = 0; launch < o.clickLaunches; ++launch) {
        screen.Forget();
        Child child(o.game);
        const Frame f = Launch(screen, child, "the game");
        const Server::Place p = Server::PlaceOf(f);
        // Let the start-up settle so the empty board is its final picture.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const Server::Shot empty = screen.Board(p);
        for (int i = 0; i < o.clicksPerLaunch; ++i) {
            const int cell = (i * 4 + launch) % 9; // a different cell each time
            screen.MoveTo(p.x + BoardLeft + (cell % 3) * CellPitch + CellSize / 2,
                          p.y + BoardTop + (cell / 3) * CellPitch + CellSize / 2);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            const Server::Shot before = screen.Board(p);
            const auto start = Clock::now();
            screen.Click();
            const auto end = start + WaitLimit;
            bool replied = false;
            while (!replied && Clock::now() < end) {
                const Server::Shot now = screen.Board(p);
                for (int other = 0; other < 9 && !replied; ++other) {
                    replied = other != cell && CellDiffers(before, now, other);
                }
                if (replied) {
                    replies.push_back(Ms(Clock::now() - start));
                } else {
                    std::this_thread::sleep_for(PollInterval);
                }
            }
            if (!replied) {
                Fail("the computer did not answer a click on cell " + std::to_string(cell + 1));
            }
            // New game, then wait for the empty board before the next click.
            screen.MoveTo(p.x + NewGameX, p.y + NewGameY);
            screen.Click();
            const auto cleared = Clock::now() + WaitLimit;
            bool emptyAgain = false;
            while (!emptyAgain && Clock::now() < cleared) {
                const Server::Shot now = screen.Board(p);
                emptyAgain = true;
                for (int c = 0; c < 9 && emptyAgain; ++c) {
                    emptyAgain = !CellDiffers(empty, now, c);
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (!emptyAgain) {
                Fail("New game did not empty the board");
            }
        }
        if (!Finish(screen, child, f.id)) {
            std::fprintf(stderr, "startup_probe: the game did not quit when closed; killed\n");
        }
    }
    return replies;
}

// Median and quartiles, interpolating between neighbours.
struct Spread {
    double q1 = 0, median = 0, q3 = 0;
    std::size_t n = 0;
};

Spread SpreadOf(std::vector<double> v) {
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

std::vector<double> Ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> r;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        r.push_back(a[i] / b[i]);
    }
    return r;
}

Options Parse(int argc, char* argv[]) {
    Options o;
    auto number = [&](int& i) {
        if (i + 1 >= argc) {
            Fail(std::string(argv[i]) + " needs a value");
        }
        return std::atoi(argv[++i]);
    };
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--game" && i + 1 < argc) {
            o.game = argv[++i];
        } else if (a == "--floor" && i + 1 < argc) {
            o.floor = argv[++i];
        } else if (a == "--runs") {
            o.runs = number(i);
        } else if (a == "--warmup") {
            o.warmup = number(i);
        } else if (a == "--dialog-launches") {
            o.dialogLaunches = number(i);
        } else if (a == "--click-launches") {
            o.clickLaunches = number(i);
        } else if (a == "--clicks") {
            o.clicksPerLaunch = number(i);
        } else if (a == "--verbose") {
            o.verbose = true;
        } else {
            Fail("usage: startup_probe --game PATH --floor PATH [--runs N] [--warmup N] "
                 "[--dialog-launches N] [--click-launches N] [--clicks N] [--verbose]");
        }
    }
    if (o.game.empty() || o.floor.empty() || o.runs < 1) {
        Fail("both --game and --floor are needed, and at least one round");
    }
    return o;
}

void PrintRatio(const char* what, const char* unit, const std::vector<double>& game,
                const std::vector<double>& floor, double target, const char* key) {
    const Spread g = SpreadOf(game), f = SpreadOf(floor), r = SpreadOf(Ratios(game, floor));
    std::printf("%-31s game %8.2f %s, minimal %8.2f %s (medians)\n", what, g.median, unit, f.median,
                unit);
    std::printf("%-31s ratio %.3f, IQR %.3f to %.3f, %zu rounds (target %.2f: %s)\n", "", r.median,
                r.q1, r.q3, r.n, target, r.median <= target ? "met" : "MISSED");
    std::printf("result %s_ratio %.4f %.4f %.4f %zu\n", key, r.median, r.q1, r.q3, r.n);
    std::printf("result %s_game %.3f\n", key, g.median);
    std::printf("result %s_floor %.3f\n", key, f.median);
}

void PrintTimes(const char* what, const std::vector<double>& ms, const char* key) {
    if (ms.empty()) {
        return;
    }
    const Spread s = SpreadOf(ms);
    const auto [lo, hi] = std::minmax_element(ms.begin(), ms.end());
    std::printf("%-31s median %.2f ms, IQR %.2f to %.2f, %zu samples (fastest %.2f, slowest "
                "%.2f)\n",
                what, s.median, s.q1, s.q3, s.n, *lo, *hi);
    std::printf("result %s %.3f %.3f %.3f %zu\n", key, s.median, s.q1, s.q3, s.n);
}

} // namespace

int main(int argc, char* argv[]) {
    const Options o = Parse(argc, argv);
    Server screen;
    screen.MoveTo(RestX, RestY);

    // Warm the page cache and the font cache for both before anything is counted.
    for (int i = 0; i < o.warmup; ++i) {
        StartOnce(screen, o.game, "the game");
        StartOnce(screen, o.floor, "the minimal program");
    }

    std::vector<double> gameMs, floorMs, gameCpu, floorCpu, gameKiB, floorKiB;
    for (int i = 0; i < o.runs; ++i) {
        Sample g, f;
        if (i % 2 == 0) {
            g = StartOnce(screen, o.game, "the game");
            f = StartOnce(screen, o.floor, "the minimal program");
        } else {
            f = StartOnce(screen, o.floor, "the minimal program");
            g = StartOnce(screen, o.game, "the game");
        }
        gameMs.push_back(g.frameMs);
        floorMs.push_back(f.frameMs);
        gameCpu.push_back(g.cpuMs);
        floorCpu.push_back(f.cpuMs);
        gameKiB.push_back(static_cast<double>(g.peakKiB));
        floorKiB.push_back(static_cast<double>(f.peakKiB));
        if (o.verbose) {
            std::printf("round %2d %s first  game %7.2f ms (mapped %7.2f, cpu %7.2f) %6ld KiB   "
                        "minimal %7.2f ms (mapped %7.2f, cpu %7.2f) %6ld KiB\n",
                        i + 1, i % 2 == 0 ? "game" : "min.", g.frameMs, g.mappedMs, g.cpuMs,
                        g.peakKiB, f.frameMs, f.mappedMs, f.cpuMs, f.peakKiB);
        }
    }

    std::vector<double> settingsMs, aboutMs;
    for (int i = 0; i < o.dialogLaunches; ++i) {
        settingsMs.push_back(FirstDialog(screen, o, Dialog::Settings));
        aboutMs.push_back(FirstDialog(screen, o, Dialog::About));
    }

    const std::vector<double> replies = o.clickLaunches > 0 && o.clicksPerLaunch > 0
                                            ? ClickReplies(screen, o)
                                            : std::vector<double>{};

    PrintRatio("exec to first frame", "ms", gameMs, floorMs, 1.05, "frame");
    PrintRatio("CPU time to first frame", "ms", gameCpu, floorCpu, 1.05, "cpu");
    for (double& k : gameKiB) {
        k /= 1024;
    }
    for (double& k : floorKiB) {
        k /= 1024;
    }
    PrintRatio("peak resident memory", "MiB", gameKiB, floorKiB, 1.1, "rss");
    PrintTimes("first Settings, click to frame", settingsMs, "settings_ms");
    PrintTimes("first About, click to frame", aboutMs, "about_ms");
    PrintTimes("click to painted reply", replies, "click_reply_ms");
    return 0;
}
