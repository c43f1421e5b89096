// Times the game's answer to a key, from the key's press to the first frame of what it shows,
// against a plain Qt program that answers the same keys with the least it can do
// (gridora_key_floor), on a bare X server (Xvfb, no window manager):
//   - F1, the help's first showing, and F1 again once the help window was closed: the window
//     is kept and only shown again;
//   - Ctrl+S, the Settings dialog (the floor: a dialog with a line and OK);
//   - the key 5, the mark on the centre square;
//   - the key that ends a game, the result message (the floor: its third digit).
// The keys go in through XTEST, as a keyboard's do; the probe gives the window the keyboard
// first, as a window manager does. A window's frame is its being drawn over 90 % of its area
// after it is mapped (DAMAGE); a square's is its pixels changing. Each round starts both
// programs, one after the other, alternating which goes first, and each figure is the median
// of the per-round ratios game / floor with its interquartile range.
#include "x_probe.h"

#include <array>

namespace {

using namespace probe;

struct Options {
    std::string game;
    std::string floor;
    std::string helpFile;
    int runs = 15;
    bool verbose = false;
};

enum Measure { HelpFirst, HelpAgain, Settings, BoardKey, Result, MeasureCount };

struct MeasureInfo {
    const char* what;
    const char* key; // in the result lines
    double target;   // game / floor, 0 when none
};

constexpr std::array<MeasureInfo, MeasureCount> Measures = {{
    {"F1, the help's first showing", "help_first", 1.5},
    {"F1 again, the kept help shown", "help_again", 2.0},
    {"Ctrl+S, the Settings dialog", "settings", 0},
    {"5, the mark on its square", "board", 0},
    {"the last move's key, the result", "result", 0},
}};

using Sample = std::array<double, MeasureCount>;

// Time for the program to take in what the last window's closing handed it, before the next
// key: without a window manager nothing tells when it has.
constexpr auto Settle = std::chrono::milliseconds(60);

// The key's press to the first frame of the window it brings up, which is then closed.
double KeyToWindow(Server& screen, Child& child, Window main, KeySym sym, bool control,
                   const char* what) {
    const auto at = screen.Key(sym, control);
    const std::optional<Frame> f = screen.WaitForFrame(child, Server::Kind::TopLevel);
    if (!f) {
        Fail(std::string("no window for ") + what);
    }
    screen.Close(f->id);
    if (!screen.WaitUnmap(f->id, std::chrono::seconds(5))) {
        Fail(std::string("the window for ") + what + " did not close");
    }
    screen.Focus(main);
    std::this_thread::sleep_for(Settle);
    return Ms(f->drawn - at);
}

// Waits until the square (0 to 8) no longer looks as in the shot; false after the limit.
bool WaitForSquare(Server& screen, const Server::Place& p, const Server::Shot& from, int square) {
    const auto end = Clock::now() + WaitLimit;
    while (Clock::now() < end) {
        if (CellDiffers(from, screen.Board(p), square)) {
            return true;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    return false;
}

Sample KeysOnce(Server& screen, const std::string& path, const std::string& argument,
                const char* label) {
    screen.Forget();
    Child child(path, argument);
    const Frame main = Launch(screen, child, label);
    const Server::Place p = Server::PlaceOf(main);
    screen.Focus(main.id);
    // The game makes its dialogs once its first frame is out; a person's first key comes
    // later than this too.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    Sample s{};
    s[HelpFirst] = KeyToWindow(screen, child, main.id, XK_F1, false, "F1");
    s[HelpAgain] = KeyToWindow(screen, child, main.id, XK_F1, false, "the second F1");
    s[Settings] = KeyToWindow(screen, child, main.id, XK_s, true, "Ctrl+S");

    const Server::Shot empty = screen.Board(p);
    auto at = screen.Key(XK_5);
    if (!WaitForSquare(screen, p, empty, 4)) {
        Fail(std::string("the key 5 put no mark in ") + label);
    }
    s[BoardKey] = Ms(Clock::now() - at);

    // Every free square in turn until a message comes up. The message of a move that ends the
    // game is mapped as the board is drawn anew, so it is looked for just after.
    for (int square : {0, 1, 2, 3, 5, 6, 7, 8}) {
        if (CellDiffers(empty, screen.Board(p), square)) {
            continue; // taken
        }
        at = screen.Key(static_cast<KeySym>(XK_1 + square));
        if (!WaitForSquare(screen, p, empty, square)) {
            Fail(std::string("a free square took no mark in ") + label);
        }
        const std::optional<Frame> message =
            screen.WaitForFrame(child, Server::Kind::TopLevel, std::chrono::milliseconds(500));
        if (message) {
            s[Result] = Ms(message->drawn - at);
            screen.Close(message->id);
            screen.WaitUnmap(message->id, std::chrono::seconds(5));
            break;
        }
    }
    if (s[Result] == 0) {
        Fail(std::string("no result message from ") + label);
    }
    if (!Finish(screen, child, main.id)) {
        std::fprintf(stderr, "key_probe: %s did not quit when closed; killed\n", label);
    }
    return s;
}

Options Parse(int argc, char* argv[]) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--game" && i + 1 < argc) {
            o.game = argv[++i];
        } else if (a == "--floor" && i + 1 < argc) {
            o.floor = argv[++i];
        } else if (a == "--help-file" && i + 1 < argc) {
            o.helpFile = argv[++i];
        } else if (a == "--runs" && i + 1 < argc) {
            o.runs = std::atoi(argv[++i]);
        } else if (a == "--verbose") {
            o.verbose = true;
        } else {
            Fail("usage: key_probe --game PATH --floor PATH --help-file PATH [--runs N] "
                 "[--verbose]");
        }
    }
    if (o.game.empty() || o.floor.empty() || o.helpFile.empty() || o.runs < 1) {
        Fail("--game, --floor and --help-file are needed, and at least one round");
    }
    return o;
}

} // namespace

int main(int argc, char* argv[]) {
    const Options o = Parse(argc, argv);
    Server screen;
    // Out of the way: without a window manager the pointer would otherwise decide the focus.
    screen.MoveTo(1279, 1023);

    std::array<std::vector<double>, MeasureCount> game, floor;
    for (int i = 0; i < o.runs; ++i) {
        Sample g{}, f{};
        if (i % 2 == 0) {
            g = KeysOnce(screen, o.game, {}, "the game");
            f = KeysOnce(screen, o.floor, o.helpFile, "the floor");
        } else {
            f = KeysOnce(screen, o.floor, o.helpFile, "the floor");
            g = KeysOnce(screen, o.game, {}, "the game");
        }
        for (int m = 0; m < MeasureCount; ++m) {
            game[static_cast<std::size_t>(m)].push_back(g[static_cast<std::size_t>(m)]);
            floor[static_cast<std::size_t>(m)].push_back(f[static_cast<std::size_t>(m)]);
        }
        if (o.verbose) {
            std::printf("round %2d:", i + 1);
            for (int m = 0; m < MeasureCount; ++m) {
                std::printf(" %s %.2f/%.2f", Measures[static_cast<std::size_t>(m)].key,
                            g[static_cast<std::size_t>(m)], f[static_cast<std::size_t>(m)]);
            }
            std::printf(" ms\n");
        }
    }

    std::printf("%-34s %-24s %-24s %-26s %s\n", "key, to the first frame of", "game, ms (IQR)",
                "floor, ms (IQR)", "game / floor (IQR)", "target");
    for (std::size_t m = 0; m < Measures.size(); ++m) {
        const Spread g = SpreadOf(game[m]), f = SpreadOf(floor[m]);
        const Spread r = SpreadOf(Ratios(game[m], floor[m]));
        char target[32] = "";
        if (Measures[m].target > 0) {
            std::snprintf(target, sizeof target, "%.1f x: %s", Measures[m].target,
                          r.median <= Measures[m].target ? "met" : "MISSED");
        }
        char gs[64], fs[64], rs[64];
        std::snprintf(gs, sizeof gs, "%.2f (%.2f to %.2f)", g.median, g.q1, g.q3);
        std::snprintf(fs, sizeof fs, "%.2f (%.2f to %.2f)", f.median, f.q1, f.q3);
        std::snprintf(rs, sizeof rs, "%.2f x (%.2f to %.2f)", r.median, r.q1, r.q3);
        std::printf("%-34s %-24s %-24s %-26s %s\n", Measures[m].what, gs, fs, rs, target);
        std::printf("result key_%s %.4f %.4f %.4f %.3f %.3f %zu\n", Measures[m].key, r.median, r.q1,
                    r.q3, g.median, f.median, r.n);
    }
    return 0;
}
