// Help files made by mutation from the shipped ones and from files known to have stalled the
// viewer: each one is either turned away with the viewer's message, or shown without
// stalling the window. The loop is seeded and of fixed length, so a failure
// repeats; GRIDORA_FUZZ_SEED and GRIDORA_FUZZ_RUNS pick other inputs or more of them, and
// GRIDORA_FUZZ_KEEP names a folder for the input that failed.
#include "gui_support.h"
#include "look.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTextBrowser>
#include <cstdint>
#include <ctime>
#include <random>

namespace gridora::test {
namespace {

std::int64_t WindowThreadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1'000'000;
}

// A stall guard on the window's time for showing an accepted file: a shown file costs it
// about 40 to 130 ms, five times that in the sanitizer build (bench/help_show_bench measures
// it against its 100 ms); the stalls this guards against lasted seconds.
constexpr std::int64_t HelpStallMs = 2000 * HelpLayoutBudgetMs / 75;

// Markup the toolkit is known to find costly, and the pieces of ordinary help.
const char* const Tokens[] = {
    "<table>",
    "</table>",
    "<tr>",
    "<td>",
    "</td>",
    "< td>",
    "< table>",
    "<td colspan=99999>",
    "<td rowspan=9999>",
    "<pre>",
    "\n",
    "<img align=left>",
    "<img width=100000 height=100000>",
    "<p style=\"margin-bottom: 100000000px\">",
    "<table cellpadding=100000000>",
    "<b>",
    "<i>",
    "<div>",
    "&nbsp;",
    "<br>",
    "<h1>",
    "<ul><li>",
    "<font size=100>",
    "<span style=\"font-size: 1000pt\">",
    "<hr width=100000>",
    "<a name=\"context-30\">",
    "x",
    " ",
};

class Mutator {
  public:
    Mutator(std::uint32_t seed, std::vector<QByteArray> seeds)
        : random_(seed), seeds_(std::move(seeds)) {}

    QByteArray Next() {
        QByteArray input = seeds_[Below(seeds_.size())];
        const std::size_t steps = 1 + Below(4);
        for (std::size_t i = 0; i < steps; ++i) {
            Mutate(input);
        }
        return input.left(MaxHelpFileSize + 16); // a few just over the limit
    }

  private:
    std::size_t Below(std::size_t n) {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    void Mutate(QByteArray& input) {
        const qsizetype at =
            static_cast<qsizetype>(Below(static_cast<std::size_t>(input.size()) + 1));
        switch (Below(5)) {
        case 0: // a token
            input.insert(at, Tokens[Below(std::size(Tokens))]);
            break;
        case 1: { // a piece repeated
            const qsizetype length = std::min<qsizetype>(1 + Below(64), input.size() - at);
            if (length > 0) {
                const QByteArray piece = input.mid(at, length);
                const qsizetype times = 2 + static_cast<qsizetype>(Below(500));
                input.insert(at, piece.repeated(std::min(times, MaxHelpFileSize / length)));
            }
            break;
        }
        case 2: // a byte changed
            if (at < input.size()) {
                input[at] = static_cast<char>(Below(256));
            }
            break;
        case 3: // a piece taken out
            input.remove(at, static_cast<qsizetype>(Below(256)));
            break;
        default: { // the end of another
            const QByteArray& other = seeds_[Below(seeds_.size())];
            input = input.left(at) + other.mid(static_cast<qsizetype>(
                                         Below(static_cast<std::size_t>(other.size()) + 1)));
            break;
        }
        }
    }

    std::mt19937 random_;
    std::vector<QByteArray> seeds_;
};

} // namespace

class HelpFuzzTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ApplyClassicLook(); }

    void EveryHelpFileIsShownInTimeOrTurnedAway() {
        const QDir here(QCoreApplication::applicationDirPath());
        std::vector<QByteArray> seeds;
        for (const QString& name : here.entryList({QStringLiteral("gridora*.hlp")}, QDir::Files)) {
            QFile f(here.filePath(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            seeds.push_back(f.readAll());
        }
        QVERIFY(seeds.size() >= 6); // English and five languages
        const std::size_t shipped = seeds.size();
        seeds.push_back(QByteArray("< table><tr>< td>").repeated(20) + "x");
        seeds.push_back(QByteArray("< table><tr>< td>").repeated(300) + "x");
        seeds.push_back("<table>" + QByteArray("<tr><td colspan=99999>x</td></tr>").repeated(130) +
                        "</table>");
        seeds.push_back("<table>" + QByteArray("<tr><td colspan=60000>x</td></tr>").repeated(50) +
                        "</table>");
        seeds.push_back("<pre>" + QByteArray(32'000, '\n') + "</pre>");
        seeds.push_back("<p>" + QByteArray("<img align=left>").repeated(1500));
        seeds.push_back(QByteArray("<p style=\"margin-bottom: 100000000px\">x</p>").repeated(20));
        seeds.push_back(QByteArray("<table cellpadding=100000000><tr><td>x</td></tr></table>"));

        const std::uint32_t seed = qEnvironmentVariableIsSet("GRIDORA_FUZZ_SEED")
                                       ? qEnvironmentVariableIntValue("GRIDORA_FUZZ_SEED")
                                       : 20'261'218;
        const int runs = qEnvironmentVariableIsSet("GRIDORA_FUZZ_RUNS")
                             ? qEnvironmentVariableIntValue("GRIDORA_FUZZ_RUNS")
                             : 60;
        qInfo("seed %u, %d runs", seed, runs);
        Mutator mutator(seed, seeds);

        Windows w;
        HelpViewer& viewer = HelpViewer::Instance();
        const auto restore = qScopeGuard([] { SetHelpFile(QStringLiteral("gridora.hlp")); });
        // The shipped help always opens. Opened here first, untimed: a help file in another
        // script comes with the windows in its language, which have loaded its fonts already.
        for (std::size_t i = 0; i < shipped; ++i) {
            const QString name = QStringLiteral("help-fuzz-%1-shipped-%2.hlp")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(i);
            const QString path = here.filePath(name);
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(seeds[i]), seeds[i].size());
            f.close();
            const auto remove = qScopeGuard([&path] { QFile::remove(path); });
            SetHelpFile(name);
            viewer.ShowTopic(0);
            QVERIFY(!viewer.Loading()); // known by its digest
            QCOMPARE(viewer.Problem(), HelpFileProblem::None);
            QVERIFY(!viewer.Browser()->grab().isNull());
        }
        int shown = 0;
        int refused = 0;
        std::int64_t slowest = 0;
        for (int run = 0; run < runs + static_cast<int>(seeds.size()); ++run) {
            // The seeds themselves first, then their mutations.
            const QByteArray input = run < static_cast<int>(seeds.size())
                                         ? seeds[static_cast<std::size_t>(run)]
                                         : mutator.Next();
            // A name of its own each time, so the viewer loads it afresh.
            const QString name = QStringLiteral("help-fuzz-%1-%2.hlp")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(run);
            const QString path = here.filePath(name);
            {
                QFile f(path);
                QVERIFY(f.open(QIODevice::WriteOnly));
                QCOMPARE(f.write(input), input.size());
            }
            // Kept for a look when GRIDORA_FUZZ_KEEP names a folder and the run fails.
            const auto remove = qScopeGuard([&path, run] {
                const QString keep = qEnvironmentVariable("GRIDORA_FUZZ_KEEP");
                if (!keep.isEmpty() && QTest::currentTestFailed()) {
                    QFile::copy(path, QDir(keep).filePath(QStringLiteral("run-%1.hlp").arg(run)));
                }
                QFile::remove(path);
            });
            SetHelpFile(name);
            const QString where = QStringLiteral("run %1 (seed %2), %3 bytes: %4")
                                      .arg(run)
                                      .arg(seed)
                                      .arg(input.size())
                                      .arg(QString::fromLatin1(input.left(80).toPercentEncoding()));

            const std::int64_t before = WindowThreadCpuMs();
            bool answered = false;
            QTimer::singleShot(0, Form1, [&answered] { answered = true; });
            viewer.ShowTopic(0);
            QTRY_VERIFY2_WITH_TIMEOUT(answered, qPrintable(where), 3000);
            QTRY_VERIFY2_WITH_TIMEOUT(!viewer.Loading(), qPrintable(where), 30'000);
            QVERIFY2(!viewer.Browser()->grab().isNull(), qPrintable(where));
            const std::int64_t spent = WindowThreadCpuMs() - before;

            if (viewer.Problem() == HelpFileProblem::None) {
                ++shown;
                slowest = std::max(slowest, spent);
                QCOMPARE(viewer.LoadedPath(), QFileInfo(path).absoluteFilePath());
                QVERIFY2(spent < HelpStallMs,
                         qPrintable(QStringLiteral("%1: shown after %2 ms of the window's time")
                                        .arg(where)
                                        .arg(spent)));
            } else {
                ++refused;
                QVERIFY2(viewer.Problem() == HelpFileProblem::TooComplex ||
                             viewer.Problem() == HelpFileProblem::TooLarge,
                         qPrintable(where));
                QVERIFY(viewer.LoadedPath().isEmpty());
                QVERIFY2(viewer.Browser()->toPlainText().contains(
                             QStringLiteral("Help is not available")),
                         qPrintable(where));
            }
        }
        qInfo("%d shown (the slowest in %lld ms of the window's time), %d turned away", shown,
              static_cast<long long>(slowest), refused);
        // The game still plays.
        ClickCell(5);
        QCOMPARE(Form1->ShownPicture(5), Picture::Cross);
    }
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::HelpFuzzTest)
#include "help_fuzz_test.moc"
