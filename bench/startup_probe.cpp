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
#include "x_probe.h"

#include <cstdio>

namespace {

using namespace probe;

constexpr int NewGameX = 376 + 105 / 2; // the New game button's centre
constexpr int NewGameY = 104 + 25 / 2;
// The middles of "Settings" and "Help" on the menu bar, in window coordinates.
constexpr int SettingsMenuX = 59;
constexpr int HelpMenuX = 101;
// Where the pointer rests during start-ups: on the board (the game opens at 143, 141), which
// also gives the game the keyboard, as the keyboard follows the pointer without a window
// manager.
constexpr int RestX = 143 + BoardLeft + CellPitch;
constexpr int RestY =
    141 + 20 + BoardTop + CellPitch; // the middle of "Help" on the menu bar, window coordinates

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
