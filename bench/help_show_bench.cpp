// The window's processor time for showing a help file that is not one of the shipped ones:
// judged in a process of its own first, then laid out and painted in the viewer. Each kind
// of file is shown ROUNDS times under a new name (so it is loaded afresh); the median and the
// slowest are printed against the 100 ms the viewer is to keep. Runs on the offscreen
// platform, with gridora-help-check beside it.
//   gridora_help_show_bench [ROUNDS]   (default 20)
#include "gui_support.h"
#include "look.h"

#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

namespace {

using namespace gridora;

// Reads the calling thread's CPU clock in microseconds, so time spent asleep, in other threads or
// in another process does not count. For example, 2 s and 345,678 ns give 2,000,345; the division
// drops the part below a microsecond.
std::int64_t WindowThreadCpuUs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::int64_t{t.tv_sec} * 1'000'000 + t.tv_nsec / 1000;
}

std::vector<std::pair<const char*, QByteArray>> Inputs(const QDir& here) {
    QFile shipped(here.filePath(QStringLiteral("gridora.hlp")));
    // If the shipped file cannot be opened, the text is empty and the first input is just the
    // appended comment.
    const QByteArray help = shipped.open(QIODevice::ReadOnly) ? shipped.readAll() : QByteArray();
    QByteArray junk;
    for (int i = 0; i < 30'000; ++i) {
        // The i / 13 term shifts the sequence by one every 13 bytes, so it does not simply repeat
        // every 256. At i = 13 the sum is 102,948, whose low byte is 36.
        junk += static_cast<char>((i * 7919 + i / 13) & 0xFF);
    }
    QByteArray everyByte;
    // 25,600 bytes: each value from 0 to 255 a hundred times, zero bytes included.
    for (int i = 0; i < 100 * 256; ++i) {
        everyByte += static_cast<char>(i & 0xFF);
    }
    // In the last entry the text around the dashes takes 15 characters (12 before, 3 after), so
    // the file is exactly MaxHelpFileSize long.
    return {
        {"the shipped help, edited", help + "<!-- edited -->"},
        {"words up to the size limit", QByteArray("x ").repeated(MaxHelpFileSize / 2)},
        {"bytes", junk},
        {"every byte value", everyByte},
        {"a comment up to the size limit",
         "<p>x</p><!--" + QByteArray(MaxHelpFileSize - 15, '-') + "-->"},
    };
}

} // namespace

int main(int argc, char* argv[]) {
    // Must precede the application object, which picks its platform as it is made.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An argument that is not a number reads as 0 and so, like a negative one, becomes one round.
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    ApplyClassicLook();
    const QDir here(QCoreApplication::applicationDirPath());
    if (HelpCheckProgram().isEmpty()) {
        std::fprintf(stderr, "help_show_bench: gridora-help-check is not beside it\n");
        return 1;
    }
    test::Windows windows;
    HelpViewer& viewer = HelpViewer::Instance();
    std::vector<std::int64_t> all;
    int failed = 0;
    for (const auto& [kind, contents] : Inputs(here)) {
        std::vector<std::int64_t> shown;
        for (int round = 0; round < rounds; ++round) {
            const QString name = QStringLiteral("help-show-bench-%1-%2.hlp")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(round);
            const QString path = here.filePath(name);
            {
                // The inner block closes the file, and so flushes it, before the viewer is told to
                // read it.
                QFile f(path);
                if (!f.open(QIODevice::WriteOnly) || f.write(contents) != contents.size()) {
                    std::fprintf(stderr, "help_show_bench: cannot write %s\n", qPrintable(path));
                    return 1;
                }
            }
            SetHelpFile(name);
            const std::int64_t before = WindowThreadCpuUs();
            viewer.ShowTopic(0);
            // Events run while this waits, so the window's own work on the file is counted, but
            // idle waiting is not.
            const bool judged = QTest::qWaitFor([&viewer] { return !viewer.Loading(); }, 60'000);
            // Painting into a pixmap brings the layout and drawing into the measured time.
            viewer.Browser()->grab();
            const std::int64_t spent = WindowThreadCpuUs() - before;
            QFile::remove(path);
            viewer.hide();
            // Only a file still loading after 60 s counts as failed; one judged to have a problem
            // just lowers the shown count.
            if (!judged) {
                ++failed;
            } else if (viewer.Problem() == HelpFileProblem::None) {
                shown.push_back(spent);
            }
        }
        std::sort(shown.begin(), shown.end());
        all.insert(all.end(), shown.begin(), shown.end());
        if (shown.empty()) {
            std::printf("%-32s shown 0 of %d\n", kind, rounds);
            continue;
        }
        // The median is the element at size / 2: of 20 sorted times, the eleventh.
        std::printf("%-32s shown %zu of %d: median %.1f ms, slowest %.1f ms\n", kind, shown.size(),
                    rounds, static_cast<double>(shown[shown.size() / 2]) / 1000,
                    static_cast<double>(shown.back()) / 1000);
    }
    SetHelpFile(QStringLiteral("gridora.hlp"));
    // Each kind was appended in its own order, so the whole needs sorting again.
    std::sort(all.begin(), all.end());
    if (!all.empty()) {
        const double median = static_cast<double>(all[all.size() / 2]) / 1000;
        const double slowest = static_cast<double>(all.back()) / 1000;
        std::printf("result help_show_ms %.2f %.2f %zu\n", median, slowest, all.size());
        std::printf("window's time to show a help file: median %.1f ms, slowest %.1f ms over %zu "
                    "shown files, target 100 ms: %s\n",
                    median, slowest, all.size(), slowest <= 100 ? "met" : "MISSED");
    }
    if (failed > 0) {
        std::fprintf(stderr, "help_show_bench: %d files never judged\n", failed);
        return 1;
    }
    // A missed target does not change the exit code; showing no file at all does.
    return all.empty() ? 1 : 0;
}
