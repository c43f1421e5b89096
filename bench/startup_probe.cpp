// Times the game's start-up against the minimal Qt program, and the game's answer to a click
// on the board, on a bare X server (Xvfb, no window manager).
//
// Start-up is the time from just before the program is spawned to its main window being
// mapped and painted. "Mapped" is the MapNotify the server sends us (we watch the root's
// substructure) for a top-level window whose _NET_WM_PID is the child's. "Painted" is read
// back from the screen: Qt creates its windows without a background, so until the first
// frame is flushed the server leaves the root's colour there; once the centre pixel of every
// board cell differs from the root's colour, the frame is on screen. Qt flushes a window's
// first frame in one go, so the board's cells stand for the whole window. The floor program
// has its label where the board is, so the same points serve for both. Reading the server
// directly, rather than polling with xwininfo and import, keeps a process start out of every
// sample.
//
// Peak memory is the child's ru_maxrss from wait4. Each program is closed the way a user
// closes it (WM_DELETE_WINDOW), with SIGTERM and then SIGKILL only if it does not quit.
//
// Click-to-reply sends the click with XTEST, as `xdotool click` does, but from this process:
// spawning xdotool would add its own start to every sample. The reply is painted when any
// cell other than the clicked one differs from how it looked before the click. New game
// empties the board between clicks.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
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

// Reading the screen every quarter millisecond costs the server little and keeps the
// timing error well below the spread between runs.
constexpr auto PollInterval = std::chrono::microseconds(250);
constexpr auto WaitLimit = std::chrono::seconds(20);

struct Options {
    std::string game;
    std::string floor;
    int runs = 20; // of each program, alternating
    int warmup = 2;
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
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        if (!exited) {
            ::kill(pid, SIGKILL);
            Reap(true);
        }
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
    Clock::time_point start;
    bool exited = false;
    int status = 0;
    rusage usage{};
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
        XSetErrorHandler(CountError);
        root_ = DefaultRootWindow(dpy_);
        XSelectInput(dpy_, root_, SubstructureNotifyMask);
        netWmPid_ = XInternAtom(dpy_, "_NET_WM_PID", False);
        wmProtocols_ = XInternAtom(dpy_, "WM_PROTOCOLS", False);
        wmDelete_ = XInternAtom(dpy_, "WM_DELETE_WINDOW", False);
        // The far corner is never covered by the windows we start.
        const int w = DisplayWidth(dpy_, DefaultScreen(dpy_));
        const int h = DisplayHeight(dpy_, DefaultScreen(dpy_));
        XImage* img = XGetImage(dpy_, root_, w - 1, h - 1, 1, 1, AllPlanes, ZPixmap);
        if (img == nullptr) {
            Fail("cannot read the screen");
        }
        rootColour_ = XGetPixel(img, 0, 0);
        XDestroyImage(img);
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    ~Server() { XCloseDisplay(dpy_); }

    void Forget() { XSync(dpy_, True); } // drops notices of earlier runs

    // The first top-level window of the child that the server maps.
    std::optional<Window> WaitForMap(Child& child) {
        const auto end = Clock::now() + WaitLimit;
        while (Clock::now() < end) {
            while (XPending(dpy_) > 0) {
                XEvent e;
                XNextEvent(dpy_, &e);
                if (e.type == MapNotify && !e.xmap.override_redirect &&
                    PidOf(e.xmap.window) == child.pid) {
                    return e.xmap.window;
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

    std::optional<Place> PlaceOf(Window w) {
        XWindowAttributes a;
        const int before = xErrors;
        if (!XGetWindowAttributes(dpy_, w, &a) || xErrors != before) {
            return std::nullopt;
        }
        const int menu = a.height - ClientHeight;
        return Place{a.x, a.y + menu, menu};
    }

    // The board's square, as on the screen now.
    struct Shot {
        std::vector<unsigned long> pixels;
        unsigned long at(int x, int y) const {
            return pixels[static_cast<std::size_t>(y * BoardExtent + x)];
        }
    };

    Shot Board(const Place& p) {
        Shot s;
        s.pixels.resize(BoardExtent * BoardExtent);
        XImage* img = XGetImage(dpy_, root_, p.x + BoardLeft, p.y + BoardTop, BoardExtent,
                                BoardExtent, AllPlanes, ZPixmap);
        if (img == nullptr) {
            return s;
        }
        for (int y = 0; y < BoardExtent; ++y) {
            for (int x = 0; x < BoardExtent; ++x) {
                s.pixels[static_cast<std::size_t>(y * BoardExtent + x)] = XGetPixel(img, x, y);
            }
        }
        XDestroyImage(img);
        return s;
    }

    bool BoardPainted(const Place& p) {
        const Shot s = Board(p);
        for (int cell = 0; cell < 9; ++cell) {
            const int cx = (cell % 3) * CellPitch + CellSize / 2;
            const int cy = (cell / 3) * CellPitch + CellSize / 2;
            if (s.at(cx, cy) == rootColour_) {
                return false;
            }
        }
        return true;
    }

    void MoveTo(const Place& p, int cx, int cy) {
        XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), p.x + cx, p.y + cy, CurrentTime);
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
    Atom netWmPid_, wmProtocols_, wmDelete_;
    unsigned long rootColour_;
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

struct Shown {
    Window id;
    Server::Place place;
};

// Starts the program and waits for its window to be painted. Times are left in the samples.
std::optional<Shown> Launch(Server& screen, Child& child, double& mappedMs, double& paintedMs) {
    const std::optional<Window> w = screen.WaitForMap(child);
    if (!w) {
        return std::nullopt;
    }
    mappedMs = Ms(Clock::now() - child.start);
    const auto end = Clock::now() + WaitLimit;
    std::optional<Server::Place> place;
    while (Clock::now() < end && !child.Reap(false)) {
        place = screen.PlaceOf(*w);
        if (!place) {
            return std::nullopt;
        }
        if (screen.BoardPainted(*place)) {
            paintedMs = Ms(Clock::now() - child.start);
            return Shown{*w, *place};
        }
        std::this_thread::sleep_for(PollInterval);
    }
    return std::nullopt;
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
    double paintedMs = 0;
    double cpuMs = 0; // user and system, start to exit: less swayed by other load than the clock
    long peakKiB = 0;
};

double CpuMs(const rusage& u) {
    auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(u.ru_utime) + ms(u.ru_stime);
}

Sample StartOnce(Server& screen, const std::string& path, const char* label) {
    screen.Forget();
    Sample s;
    Child child(path);
    const std::optional<Shown> w = Launch(screen, child, s.mappedMs, s.paintedMs);
    if (!w) {
        Fail(std::string("no painted window from ") + label + " (" + path + ")");
    }
    if (!Finish(screen, child, w->id)) {
        std::fprintf(stderr, "startup_probe: %s did not quit when closed; killed\n", label);
    }
    s.peakKiB = child.usage.ru_maxrss;
    s.cpuMs = CpuMs(child.usage);
    return s;
}

std::vector<double> ClickReplies(Server& screen, const Options& o) {
    std::vector<double> replies;
    for (int launch = 0; launch < o.clickLaunches; ++launch) {
        screen.Forget();
        Child child(o.game);
        double mapped = 0, painted = 0;
        const std::optional<Shown> w = Launch(screen, child, mapped, painted);
        if (!w) {
            Fail("no painted game window for the click test");
        }
        const Server::Place& p = w->place;
        // Let the start-up settle so the empty board is its final picture.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const Server::Shot empty = screen.Board(p);
        for (int i = 0; i < o.clicksPerLaunch; ++i) {
            const int cell = (i * 4 + launch) % 9; // a different cell each time
            screen.MoveTo(p, BoardLeft + (cell % 3) * CellPitch + CellSize / 2,
                          BoardTop + (cell / 3) * CellPitch + CellSize / 2);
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
            screen.MoveTo(p, NewGameX, NewGameY);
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
        if (!Finish(screen, child, w->id)) {
            std::fprintf(stderr, "startup_probe: the game did not quit when closed; killed\n");
        }
    }
    return replies;
}

double Median(std::vector<double> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 == 1 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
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
        } else if (a == "--click-launches") {
            o.clickLaunches = number(i);
        } else if (a == "--clicks") {
            o.clicksPerLaunch = number(i);
        } else if (a == "--verbose") {
            o.verbose = true;
        } else {
            Fail("usage: startup_probe --game PATH --floor PATH [--runs N] [--warmup N] "
                 "[--click-launches N] [--clicks N] [--verbose]");
        }
    }
    if (o.game.empty() || o.floor.empty() || o.runs < 1) {
        Fail("both --game and --floor are needed, and at least one run");
    }
    return o;
}

} // namespace

int main(int argc, char* argv[]) {
    const Options o = Parse(argc, argv);
    Server screen;

    // Warm the page cache and the font cache for both before anything is counted.
    for (int i = 0; i < o.warmup; ++i) {
        StartOnce(screen, o.game, "the game");
        StartOnce(screen, o.floor, "the floor");
    }

    std::vector<double> gameMs, floorMs, gameMapMs, floorMapMs, pairRatios;
    std::vector<double> gameKiB, floorKiB, gameCpuMs, floorCpuMs;
    for (int i = 0; i < o.runs; ++i) {
        // Alternating, so a slow spell of the machine falls on both alike.
        const Sample g = StartOnce(screen, o.game, "the game");
        const Sample f = StartOnce(screen, o.floor, "the floor");
        gameMs.push_back(g.paintedMs);
        floorMs.push_back(f.paintedMs);
        gameMapMs.push_back(g.mappedMs);
        floorMapMs.push_back(f.mappedMs);
        gameCpuMs.push_back(g.cpuMs);
        floorCpuMs.push_back(f.cpuMs);
        gameKiB.push_back(static_cast<double>(g.peakKiB));
        floorKiB.push_back(static_cast<double>(f.peakKiB));
        pairRatios.push_back(g.paintedMs / f.paintedMs);
        if (o.verbose) {
            std::printf("run %2d  game %7.2f ms (mapped %7.2f, cpu %7.2f) %6ld KiB   floor %7.2f "
                        "ms (mapped %7.2f, cpu %7.2f) %6ld KiB\n",
                        i + 1, g.paintedMs, g.mappedMs, g.cpuMs, g.peakKiB, f.paintedMs, f.mappedMs,
                        f.cpuMs, f.peakKiB);
        }
    }

    const std::vector<double> replies = o.clickLaunches > 0 && o.clicksPerLaunch > 0
                                            ? ClickReplies(screen, o)
                                            : std::vector<double>{};

    const double gT = Median(gameMs), fT = Median(floorMs);
    const double gM = Median(gameKiB), fM = Median(floorKiB);
    std::printf("start-up to painted window, median of %d: game %.2f ms, floor %.2f ms "
                "(mapped at %.2f and %.2f ms)\n",
                o.runs, gT, fT, Median(gameMapMs), Median(floorMapMs));
    std::printf("  ratio %.3f (target 1.15: %s); median of the paired ratios %.3f\n", gT / fT,
                gT / fT <= 1.15 ? "met" : "MISSED", Median(pairRatios));
    std::printf("CPU time of a run, median: game %.2f ms, floor %.2f ms, ratio %.3f\n",
                Median(gameCpuMs), Median(floorCpuMs), Median(gameCpuMs) / Median(floorCpuMs));
    std::printf("peak resident memory, median: game %.0f KiB, floor %.0f KiB\n", gM, fM);
    std::printf("  ratio %.3f (target 1.2: %s)\n", gM / fM, gM / fM <= 1.2 ? "met" : "MISSED");
    if (!replies.empty()) {
        std::vector<double> sorted = replies;
        std::sort(sorted.begin(), sorted.end());
        std::printf("click to painted reply, median of %zu: %.2f ms (fastest %.2f, slowest %.2f)\n",
                    replies.size(), Median(replies), sorted.front(), sorted.back());
    }
    // For scripts.
    std::printf("result startup_game_ms %.3f\n", gT);
    std::printf("result startup_floor_ms %.3f\n", fT);
    std::printf("result startup_ratio %.4f\n", gT / fT);
    std::printf("result cpu_game_ms %.3f\n", Median(gameCpuMs));
    std::printf("result cpu_floor_ms %.3f\n", Median(floorCpuMs));
    std::printf("result rss_game_kib %.0f\n", gM);
    std::printf("result rss_floor_kib %.0f\n", fM);
    std::printf("result rss_ratio %.4f\n", gM / fM);
    if (!replies.empty()) {
        std::printf("result click_reply_ms %.3f\n", Median(replies));
    }
    return 0;
}
