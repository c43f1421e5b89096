// Lays out a help document the way the help viewer would, in a process of its own, so that a
// document the toolkit cannot lay out in reasonable time or memory costs the game nothing: the
// process is stopped when it runs past its budget and the viewer shows why it shows no help.
//   usage: gridora-help-check WIDTH HEIGHT STYLE FONT BUDGET-MS  (document on standard input)
// Shows the document in a browser of the viewer's size, style and font on Qt's offscreen
// platform, as the viewer would, and paints it once; prints the document's laid out width and
// height and the milliseconds taken, and exits 0 when that finished within the budget of
// processor time, 3 when it did not or ran out of memory. It ends with the game.
#include "help_file.h"
#include "help_layout.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFont>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <new>
#include <sys/resource.h>
#include <sys/time.h>
#include <unistd.h>

namespace {
// Whatever the document costs too much of, processor time or memory, ends the check with the
// one exit code that says so.
void StopOverBudget(int) {
    ::_exit(gridora::HelpCheckOverBudget);
}
[[noreturn]] void StopOutOfMemory() {
    ::_exit(gridora::HelpCheckOverBudget);
}

bool IsSanitized() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}
} // namespace

int main(int argc, char* argv[]) {
    if (argc != 6) {
        std::fputs("usage: gridora-help-check WIDTH HEIGHT STYLE FONT BUDGET-MS < DOCUMENT\n",
                   stderr);
        return 2;
    }
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);
    const long budget = std::atol(argv[5]);
    if (width <= 0 || width > 10'000 || height <= 0 || height > 10'000 || budget <= 0) {
        return 2;
    }
    // Hard limits besides the budget, should the budget's timer not fire: processor time and,
    // where the address sanitizer does not reserve its shadow, memory.
    const rlimit cpu{10, 11};
    std::signal(SIGXCPU, StopOverBudget);
    ::setrlimit(RLIMIT_CPU, &cpu);
    std::set_new_handler(StopOutOfMemory);
    std::set_terminate(StopOutOfMemory); // the toolkit throws when its allocations fail
    if (!IsSanitized()) {
        const rlimit memory{rlim_t{1} << 30, rlim_t{1} << 30};
        ::setrlimit(RLIMIT_AS, &memory);
    }

    QFile in;
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        return 2;
    }
    const QByteArray bytes = in.read(gridora::MaxHelpFileSize + 1);
    if (bytes.size() > gridora::MaxHelpFileSize) {
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setStyle(QString::fromUtf8(argv[3]));
    QFont font;
    font.fromString(QString::fromUtf8(argv[4]));

    gridora::HelpBrowser browser;
    browser.setFont(font);
    browser.resize(width, height);
    browser.show();
    // What the game has done already costs nothing: the window shown and painted, its fonts
    // loaded. Anything else the document needs, fallback fonts for other scripts included,
    // counts against the budget, as the viewer would pay for it.
    browser.setHtml(QStringLiteral("<h2>Gridora</h2><p>Help <b>x</b> <i>y</i></p>"));
    (void)browser.grab();
    std::signal(SIGPROF, StopOverBudget);
    timespec start{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &start);
    const itimerval timer{{0, 0}, {budget / 1000, (budget % 1000) * 1000}};
    ::setitimer(ITIMER_PROF, &timer, nullptr);
    gridora::SetHelpDocument(browser, QString::fromUtf8(bytes));
    QCoreApplication::processEvents();
    (void)browser.grab();
    const QSizeF size = browser.document()->size();
    const itimerval stop{};
    ::setitimer(ITIMER_PROF, &stop, nullptr);
    timespec end{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &end);
    const double ms = (end.tv_sec - start.tv_sec) * 1e3 + (end.tv_nsec - start.tv_nsec) / 1e6;
    std::printf("%.0f %.0f %.1f\n", size.width(), size.height(), ms);
    std::fflush(stdout);
    ::_exit(0); // nothing to tidy: the process ends here
}
