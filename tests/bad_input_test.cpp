// Input nobody should give, and surroundings nobody should have: odd names through the
// Settings dialog, over-long and cut link texts, broken help files and a desktop without a
// program to open links. The game must take all of it without a crash, without a window
// changing its size, and without handing the desktop a broken character.
#include "gui_support.h"
#include "layout.h"
#include "look.h"
#include "session_bus.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <array>
#include <cstdint>
#include <ctime>
#include <linux/capability.h>
#include <optional>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

Q_DECLARE_METATYPE(gridora::HelpFileProblem)

namespace gridora::test {
namespace {

/// Types text into a widget one character at a time, as a keyboard or input method
/// delivers it: a character outside the Basic Multilingual Plane arrives as one event.
void Type(QWidget* w, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, text.mid(i, n), Qt::NoModifier);
        i += n - 1;
    }
}

void ClickRadio(QRadioButton* b) {
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
}

// What the label of a name shows: the name goes into the game as UTF-8 and comes back.
QString RoundTrip(const QString& s) {
    return QString::fromStdString(s.toStdString());
}

bool IsValidUtf8(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

struct Sizes {
    QSize main = Form1->size();
    QSize winner = Form3->size();
    QSize settings = Form4->size();
    bool operator==(const Sizes&) const = default;
};

const QString Rtl = QString::fromUtf8("\u202E\u05E9\u05DC\u05D5\u05DD, "
                                      "\u0645\u0631\u062D\u0628\u0627 \u200F!");
const QString Combining = QString::fromUtf8("Z\u0351\u0358\u0310a\u0300\u0301\u0302\u0303"
                                            "\u0304l\u20DD\u0489g\u0336o\u0337\u0338");
const QString Astral = QString::fromUtf8("\U0001F600 \U0001D11E \U00020B9F \U0010FFFD");

// The processor time the window's thread has used so far.
std::int64_t WindowThreadCpuMs() {
    timespec t{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::int64_t{t.tv_sec} * 1000 + t.tv_nsec / 1'000'000;
}

// How many times slower the sanitizer build runs.
constexpr std::int64_t SlowBuild = HelpLayoutBudgetMs / 75;
// A stall guard on the window's time for showing an accepted help file: a shown file costs
// it about 40 to 130 ms (bench/help_show_bench measures that against its 100 ms), the stalls
// this guards against lasted seconds.
constexpr std::int64_t HelpStallMs = 2000 * SlowBuild;

// The process's resident memory.
std::int64_t ResidentKiB() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * (::sysconf(_SC_PAGESIZE) / 1024) : 0;
}

// Root reads a file of mode 000 through its capabilities to pass over file permissions; this
// puts them down in the calling thread, the one the viewer reads in, so that root meets the
// permissions as anyone does. Anyone else holds no such capabilities.
class FilePermissionsBindRoot {
  public:
    FilePermissionsBindRoot() {
        if (::syscall(SYS_capget, &header_, saved_.data()) != 0) {
            return;
        }
        auto lowered = saved_;
        for (unsigned cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
            lowered[cap / 32].effective &= ~(1u << (cap % 32));
        }
        held_ = ::syscall(SYS_capset, &header_, lowered.data()) == 0;
    }
    ~FilePermissionsBindRoot() {
        if (held_) {
            ::syscall(SYS_capset, &header_, saved_.data());
        }
    }
    FilePermissionsBindRoot(const FilePermissionsBindRoot&) = delete;
    FilePermissionsBindRoot& operator=(const FilePermissionsBindRoot&) = delete;
    bool InForce() const { return held_; }

  private:
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> saved_{};
    bool held_ = false;
};

} // namespace

class BadInputTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { ApplyClassicLook(); }

    // name: what is typed (one character per key event) or set into both name fields;
    // kept: what the field holds afterwards. A typed control character is dropped, as the
    // line edit drops it from any keyboard.
    void NamesReachThePanelAndTheWinnerMessage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("typed");
        QTest::addColumn<QString>("kept");

        QString huge;
        huge.reserve(100'000);
        while (huge.size() < 100'000) {
            huge += QString::fromUtf8("Long name \u00e9\u20ac ");
        }
        huge.truncate(100'000);
        const QString controls = QStringLiteral("A") + QChar(0x01) + u'B' + QChar(0x1B) + u'C' +
                                 QChar(0x7F) + u'D' + QChar(0x00) + u'E' + u'\t' + u'F' +
                                 QChar(0x85) + u'G';
        const QString lines = QStringLiteral("first\nsecond\r\nthird\rfourth");

        QTest::newRow("empty, typed") << QString() << true << QString();
        QTest::newRow("empty, set") << QString() << false << QString();
        QTest::newRow("100,000 characters, set") << huge << false << huge.left(MaxNameLength);
        QTest::newRow("control characters, typed") << controls << true << QStringLiteral("ABCDEFG");
        QTest::newRow("control characters, set") << controls << false << controls;
        QTest::newRow("new lines, typed")
            << lines << true << QStringLiteral("firstsecondthirdfourth");
        QTest::newRow("new lines, set") << lines << false << lines;
        QTest::newRow("right to left, typed") << Rtl << true << Rtl;
        QTest::newRow("right to left, set") << Rtl << false << Rtl;
        QTest::newRow("combining marks, typed") << Combining << true << Combining;
        QTest::newRow("combining marks, set") << Combining << false << Combining;
        QTest::newRow("outside the BMP, typed") << Astral << true << Astral;
        QTest::newRow("outside the BMP, set") << Astral << false << Astral;
        // A lone half of a surrogate pair cannot be written as UTF-8; it is replaced.
        QTest::newRow("lone surrogates, set")
            << QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00) << false
            << QString(QChar(0xD800)) + QStringLiteral("x") + QChar(0xDC00);
    }

    void NamesReachThePanelAndTheWinnerMessage() {
        QFETCH(QString, name);
        QFETCH(bool, typed);
        QFETCH(QString, kept);
        Windows w;
        const Sizes before;

        auto seen = AnswerNextModal([&](QDialog* d) {
            ClickRadio(Form4->RadioButton2); // two persons, so both names are typed
            for (QLineEdit* edit : {Form4->Edit1, Form4->Edit2}) {
                if (typed) {
                    edit->selectAll();
                    QTest::keyClick(edit, Qt::Key_Backspace);
                    Type(edit, name);
                } else {
                    edit->setText(name);
                }
            }
            PressOk(d);
        });
        Form1->Settings2->trigger();
        QVERIFY(*seen);
        QCOMPARE(Form4->Edit1->text(), kept);
        QCOMPARE(Form4->Edit2->text(), kept);
        QCOMPARE(Form1->engine().State.Mode, 1);
        QCOMPARE(QString::fromStdString(PlayerOne.Name), RoundTrip(kept));
        QCOMPARE(QString::fromStdString(PlayerTwo.Name), RoundTrip(kept));
        for (std::size_t i : {4u, 5u, 6u}) {
            QCOMPARE(Form1->Labels[i]->text(), OneLine(RoundTrip(kept)));
        }
        QVERIFY(!Form1->grab().isNull()); // paints the panel with the names
        QVERIFY(Sizes() == before);

        // Player 1 wins on the top row, then player 2 on the right column.
        struct Round {
            std::initializer_list<int> clicks;
            const char* winner;
        };
        for (const Round& game :
             {Round{{1, 4, 2, 5, 3}, "player 1"}, Round{{1, 4, 2, 5, 9, 6}, "player 2"}}) {
            Form1->BitBtn2->click();
            QString caption;
            QSize shownSize;
            bool painted = false;
            auto message = AnswerNextModal([&](QDialog* d) {
                caption = Form3->Panel1->caption();
                shownSize = d->size();
                painted = !d->grab().isNull();
                PressOk(d);
            });
            for (int k : game.clicks) {
                ClickCell(k);
            }
            QVERIFY2(*message == Form3, game.winner);
            QCOMPARE(caption, OneLine(RoundTrip(kept)) + QStringLiteral(" has won!"));
            QCOMPARE(shownSize, before.winner);
            QVERIFY(painted);
        }
        QVERIFY(Sizes() == before);
    }

    // A name of any length, typed, pasted or set, costs the game next to nothing: the field
    // keeps the first MaxNameLength characters and turns the rest away with a beep (a typed
    // or pasted one only). Typed here means key by key past the limit, then the rest in one
    // piece, as an input method hands over a long text.
    void NamesOfAnyLengthKeepTheGameMoving_data() {
        QTest::addColumn<qsizetype>("length");
        QTest::addColumn<QString>("how"); // typed, pasted, set
        for (const auto& [size, tag] : {std::pair<qsizetype, const char*>{1'000, "1 KB"},
                                        {1'000'000, "1 MB"},
                                        {10'000'000, "10 MB"}}) {
            for (const char* how : {"typed", "pasted", "set"}) {
                QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(tag, how))) << size << how;
            }
        }
    }

    void NamesOfAnyLengthKeepTheGameMoving() {
        QFETCH(qsizetype, length);
        QFETCH(QString, how);
        const std::int64_t memoryBefore = ResidentKiB();
        QString name;
        name.reserve(length);
        while (name.size() < length) {
            name += QStringLiteral("Long name %1 ").arg(name.size());
        }
        name.truncate(length);
        const QString kept = name.left(MaxNameLength);
        Windows w;
        qint64 backMs = -1;
        int rejected = 0;
        std::int64_t okMs = -1;
        auto seen = AnswerNextModal([&](QDialog* d) {
            ClickRadio(Form4->RadioButton2);
            QLineEdit* edit = Form4->Edit1;
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QObject::connect(edit, &QLineEdit::inputRejected, edit, [&rejected] { ++rejected; });
            // Timed: the one input that brings the bulk of the name.
            QElapsedTimer clock;
            if (how == "typed") {
                const qsizetype keys = std::min<qsizetype>(length, MaxNameLength + 10);
                Type(edit, name.left(keys));
                clock.start();
                if (keys < length) {
                    QInputMethodEvent commit;
                    commit.setCommitString(name.mid(keys));
                    QCoreApplication::sendEvent(edit, &commit);
                }
            } else if (how == "pasted") {
                QGuiApplication::clipboard()->setText(name);
                clock.start();
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else {
                clock.start();
                edit->setText(name);
            }
            bool back = false;
            QTimer::singleShot(0, edit, [&back] { back = true; });
            QTRY_VERIFY_WITH_TIMEOUT(back, 10'000);
            backMs = clock.elapsed();
            const std::int64_t before = WindowThreadCpuMs();
            PressOk(d);
            okMs = WindowThreadCpuMs() - before;
        });
        Form1->Settings2->trigger();
        QVERIFY(*seen);
        QGuiApplication::clipboard()->clear();
        QCOMPARE(Form4->Edit1->text(), kept);
        QCOMPARE(QString::fromStdString(PlayerOne.Name), kept);
        QCOMPARE(rejected > 0, how != "set" && length > MaxNameLength);

        // A game between the two to its end, each move timed on the window's thread.
        std::int64_t slowestMove = 0;
        auto message = AnswerNextModal([](QDialog* d) { PressOk(d); });
        for (int k : {1, 4, 2, 5, 3}) {
            const std::int64_t before = WindowThreadCpuMs();
            ClickCell(k);
            slowestMove = std::max(slowestMove, WindowThreadCpuMs() - before);
        }
        QCOMPARE(*message, Form3);
        name = QString(); // the test's own copy
        const std::int64_t grownKiB = ResidentKiB() - memoryBefore;
        qInfo("%s: back to the event loop after %lld ms, OK %lld ms, slowest move %lld ms, "
              "memory %+lld KiB",
              QTest::currentDataTag(), static_cast<long long>(backMs), static_cast<long long>(okMs),
              static_cast<long long>(slowestMove), static_cast<long long>(grownKiB));
        // Hang guards far above what the game takes (under 50 ms back, under 10 ms for OK and
        // a move), where the stalls lasted seconds.
        QVERIFY2(backMs < 1000, qPrintable(QStringLiteral("%1 ms").arg(backMs)));
        QVERIFY2(okMs < 500 * SlowBuild, qPrintable(QStringLiteral("%1 ms").arg(okMs)));
        QVERIFY2(slowestMove < 500 * SlowBuild,
                 qPrintable(QStringLiteral("%1 ms").arg(slowestMove)));
        // (A pasted text passes through the test's own clipboard, in this process. The address
        // sanitizer keeps freed memory back, so its build is not measured.)
        QVERIFY2(SlowBuild > 1 || grownKiB < std::int64_t{48} * 1024,
                 qPrintable(QStringLiteral("%1 KiB").arg(grownKiB)));
    }

    // A name keeps its line breaks in the game but is drawn on one line: each separator
    // shows as one space, so the panel's rows keep their height and the winner's line stays one.
    void NamesWithLineBreaksShowOnOneLine_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QString>("shown");
        QTest::newRow("line feed") << "\n"
                                   << "line1 line2";
        QTest::newRow("carriage return") << "\r"
                                         << "line1 line2";
        QTest::newRow("CR LF, one separator") << "\r\n"
                                              << "line1 line2";
        QTest::newRow("LF CR, two separators") << "\n\r"
                                               << "line1  line2";
        QTest::newRow("two line feeds") << "\n\n"
                                        << "line1  line2";
        QTest::newRow("next line U+0085") << QString(QChar(0x0085)) << "line1 line2";
        QTest::newRow("line separator U+2028") << QString(QChar(0x2028)) << "line1 line2";
        QTest::newRow("paragraph separator U+2029") << QString(QChar(0x2029)) << "line1 line2";
        QTest::newRow("vertical tab") << "\v"
                                      << "line1 line2";
        QTest::newRow("form feed") << "\f"
                                   << "line1 line2";
        QTest::newRow("tab, not a line break") << "\t"
                                               << "line1\tline2";
    }

    void NamesWithLineBreaksShowOnOneLine() {
        QFETCH(QString, separator);
        QFETCH(QString, shown);
        const QString name = QStringLiteral("line1") + separator + QStringLiteral("line2");
        Windows w;
        const int rowHeight = Form1->Labels[4]->height();
        const QRect below = Form1->Labels[7]->geometry();
        auto seen = AnswerNextModal([&](QDialog* d) {
            ClickRadio(Form4->RadioButton2);
            Form4->Edit1->setText(name);
            Form4->Edit2->setText(name);
            PressOk(d);
        });
        Form1->Settings2->trigger();
        QVERIFY(*seen);
        QCOMPARE(QString::fromStdString(PlayerOne.Name), name); // kept exactly
        QCOMPARE(Form4->Edit1->text(), name);
        for (std::size_t i : {4u, 5u, 6u}) {
            QCOMPARE(Form1->Labels[i]->text(), shown);
            QCOMPARE(Form1->Labels[i]->height(), rowHeight);
        }
        QCOMPARE(Form1->Labels[7]->geometry(), below);

        QString caption;
        int lines = 0;
        auto message = AnswerNextModal([&](QDialog* d) {
            caption = Form3->Panel1->caption();
            const QFontMetrics metrics(Form3->Panel1->font());
            lines = metrics.boundingRect(QRect(0, 0, 10'000, 10'000), Qt::AlignCenter, caption)
                        .height() /
                    metrics.height();
            PressOk(d);
        });
        for (int k : {1, 4, 2, 5, 3}) {
            ClickCell(k);
        }
        QCOMPARE(*message, Form3);
        QCOMPARE(caption, shown + QStringLiteral(" has won!"));
        QCOMPARE(lines, 1);
    }

    // length: how many bytes the buffer keeps. A character that does not fit whole is left
    // out whole.
    void ShellBufferCutsWholeCharacters_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("length");

        const QByteArray a = "a";
        const QByteArray e = "\xC3\xA9";            // é, two bytes
        const QByteArray euro = "\xE2\x82\xAC";     // €, three bytes
        const QByteArray face = "\xF0\x9F\x98\x80"; // U+1F600, four bytes
        const QByteArray notAStart = "\x80";        // a UTF-8 continuation byte
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("79 bytes") << a.repeated(79) << 79;
        QTest::newRow("79 bytes ending in a whole character") << a.repeated(77) + e << 79;
        QTest::newRow("80 bytes") << a.repeated(80) << 79;
        QTest::newRow("10,000 bytes") << a.repeated(10'000) << 79;
        QTest::newRow("80 bytes, two-byte character cut") << a.repeated(78) + e << 78;
        QTest::newRow("80 bytes, three-byte character cut") << a.repeated(77) + euro << 77;
        QTest::newRow("80 bytes, three-byte character ending at byte 79")
            << a.repeated(76) + euro + "b" << 79;
        QTest::newRow("80 bytes, four-byte character cut") << a.repeated(76) + face << 76;
        QTest::newRow("81 bytes, four-byte character cut") << a.repeated(77) + face << 77;
        QTest::newRow("10,000 bytes of three-byte characters") << euro.repeated(3333) + a << 78;
        QTest::newRow("10,000 bytes of four-byte characters") << face.repeated(2500) << 76;
        QTest::newRow("10,000 bytes of mixed characters")
            << (a + e + euro + face).repeated(1000) << 76;
        QTest::newRow("no character start at all") << notAStart.repeated(100) << 0;
    }

    void ShellBufferCutsWholeCharacters() {
        QFETCH(QByteArray, text);
        QFETCH(int, length);
        // The buffer between two guard bands, all filled with a pattern the copy must keep.
        struct {
            char before[32];
            char buffer[ShellBufferSize];
            char after[32];
        } guarded;
        std::memset(&guarded, 0x5A, sizeof guarded);
        const std::size_t n =
            CopyToShellBuffer(std::string_view(text.constData(), text.size()), guarded.buffer);
        QCOMPARE(n, static_cast<std::size_t>(length));
        QCOMPARE(guarded.buffer[n], '\0');
        QCOMPARE(QByteArray(guarded.buffer, static_cast<qsizetype>(n)), text.left(length));
        QVERIFY(IsValidUtf8(QByteArray(guarded.buffer)));
        for (std::size_t i = 0; i < sizeof guarded.before; ++i) {
            QCOMPARE(guarded.before[i], '\x5A');
            QCOMPARE(guarded.after[i], '\x5A');
        }
        for (std::size_t i = n + 1; i < ShellBufferSize; ++i) {
            QCOMPARE(guarded.buffer[i], '\x5A');
        }
    }

    // Texts a C string cannot hold as given: no characters at all behind a null pointer, and
    // a zero byte inside, where the C string ends. Run under UndefinedBehaviorSanitizer too.
    void ShellBufferTakesWhatACStringHolds_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("null");
        QTest::addColumn<QByteArray>("copied");
        QTest::newRow("no text, null pointer") << QByteArray() << true << QByteArray();
        QTest::newRow("zero byte inside") << QByteArray("http://a.example/\0evil", 22) << false
                                          << QByteArray("http://a.example/");
        QTest::newRow("zero byte first") << QByteArray("\0evil", 5) << false << QByteArray();
        QTest::newRow("zero byte after 79 bytes")
            << QByteArray(79, 'a') + QByteArray("\0b", 2) << false << QByteArray(79, 'a');
    }

    void ShellBufferTakesWhatACStringHolds() {
        QFETCH(QByteArray, text);
        QFETCH(bool, null);
        QFETCH(QByteArray, copied);
        char buffer[ShellBufferSize];
        std::memset(buffer, 0x5A, sizeof buffer);
        const std::string_view view =
            null ? std::string_view{} : std::string_view(text.constData(), text.size());
        const std::size_t n = CopyToShellBuffer(view, buffer);
        QCOMPARE(n, static_cast<std::size_t>(copied.size()));
        QCOMPARE(QByteArray(buffer), copied);
        QCOMPARE(buffer[n], '\0');
        if (n + 1 < ShellBufferSize) {
            QCOMPARE(buffer[n + 1], '\x5A');
        }

        std::vector<QUrl> urls;
        SetDesktopOpener([&urls](const QUrl& url) { urls.push_back(url); });
        const auto restore = qScopeGuard([] { SetDesktopOpener({}); });
        ShellLaunch(view, std::string_view{}, std::string_view{}, SW_SHOWNORMAL);
        if (copied.startsWith("http")) {
            QCOMPARE(urls.size(), 1u);
            QCOMPARE(urls[0].toString(), QString::fromLatin1(copied));
        } else {
            QCOMPARE(urls.size(), 0u);
        }
    }

    // opened: the address the desktop receives; empty when it receives none.
    void DesktopGetsAValidAddressOrNothing_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("opened");

        const QByteArray site = "https://gridora.example.org/"; // 28 bytes
        const QByteArray a = "a";
        const QByteArray e = "\xC3\xA9";
        const QByteArray euro = "\xE2\x82\xAC";
        const QByteArray face = "\xF0\x9F\x98\x80";
        const auto text = [](const QByteArray& b) { return QString::fromUtf8(b); };
        QTest::newRow("https") << site << text(site);
        QTest::newRow("http with a query")
            << QByteArray("http://gridora.example.org/a?b=c") << "http://gridora.example.org/a?b=c";
        QTest::newRow("mailto") << QByteArray("mailto:author@gridora.example.org")
                                << "mailto:author@gridora.example.org";
        QTest::newRow("upper-case scheme")
            << QByteArray("HTTPS://gridora.example.org/") << text(site);
        QTest::newRow("79 bytes") << site + a.repeated(49) + e << text(site + a.repeated(49) + e);
        QTest::newRow("long address cut to 79 bytes")
            << site + QByteArray(100, 'p') << text(site + QByteArray(51, 'p'));
        QTest::newRow("80 bytes, two-byte character cut")
            << site + a.repeated(50) + e << text(site + a.repeated(50));
        QTest::newRow("80 bytes, four-byte character cut")
            << site + a.repeated(48) + face << text(site + a.repeated(48));
        QTest::newRow("10,000 bytes of three-byte characters")
            << site + euro.repeated(3324) << text(site + euro.repeated(17));
        QTest::newRow("10,000-byte mail link")
            << "mailto:zo" + e + "@example.org?subject=" + face.repeated(2492)
            << text("mailto:zo" + e + "@example.org?subject=" + face.repeated(11));
        // A percent escape cut in the middle is no address at all.
        QTest::newRow("escape cut") << site + "x" + QByteArray("%C3%A9").repeated(20) << QString();
        // Only web addresses and mail links are handed over.
        QTest::newRow("no scheme") << QByteArray("gridora.example.org") << QString();
        QTest::newRow("file") << QByteArray("file:///etc/passwd") << QString();
        QTest::newRow("file URL of a program") << QByteArray("file:///usr/bin/xterm") << QString();
        QTest::newRow("program") << QByteArray("/usr/bin/xterm") << QString();
        QTest::newRow("other scheme") << QByteArray("ftp://gridora.example.org/") << QString();
        QTest::newRow("javascript") << QByteArray("javascript:alert(1)") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
    }

    void DesktopGetsAValidAddressOrNothing() {
        QFETCH(QByteArray, file);
        QFETCH(QString, opened);
        std::vector<QUrl> urls;
        SetDesktopOpener([&urls](const QUrl& url) { urls.push_back(url); });
        const auto restore = qScopeGuard([] { SetDesktopOpener({}); });

        const std::string longText(10'000, 'p');
        ShellLaunch(std::string_view(file.constData(), file.size()), longText, longText,
                    SW_SHOWNORMAL);
        if (opened.isEmpty()) {
            QCOMPARE(urls.size(), 0u);
            return;
        }
        QCOMPARE(urls.size(), 1u);
        QVERIFY(urls[0].isValid());
        QVERIFY(
            !QUrl::fromPercentEncoding(urls[0].toEncoded()).contains(QChar::ReplacementCharacter));
        QCOMPARE(urls[0], QUrl(opened, QUrl::StrictMode));
    }

    // A help file that is not there, not a regular file, unreadable, too large, not HTML,
    // empty or nested beyond reason: the viewer says why it shows no help, the window's
    // event loop is not held up, and the game goes on.
    void BrokenHelpFilesLeaveTheGameRunning_data() {
        QTest::addColumn<QString>("kind"); // file, none, fifo, device, directory, unreadable
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<HelpFileProblem>("problem");
        QTest::addColumn<QString>("message");

        QByteArray junk;
        for (int i = 0; i < 30'000; ++i) {
            junk += static_cast<char>((i * 7919 + i / 13) & 0xFF);
        }
        QByteArray everyByte;
        for (int i = 0; i < 100 * 256; ++i) {
            everyByte += static_cast<char>(i & 0xFF);
        }
        const QByteArray tags = QByteArray("<html><body><a name=\"context-30\"><table><tr><td>") +
                                QByteArray("<div><b><i>").repeated(2000) +
                                QByteArray("</td></html>\xff\xfe<<<>>>&#xD800;&#0;&bogus;") +
                                QByteArray("</a></a></p>").repeated(500);
        const QByteArray fewTags =
            QByteArray("<html><body><a name=\"context-30\"><table><tr><td>") +
            QByteArray("<div><b><i>").repeated(8) +
            QByteArray("</td></html>\xff\xfe<<<>>>&#xD800;&#0;&bogus;") +
            QByteArray("</a></a></p>").repeated(500);
        QFile shipped(QDir(QCoreApplication::applicationDirPath()).filePath("gridora.hlp"));
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QByteArray limitText = QByteArray("x ").repeated(MaxHelpFileSize / 2);
        const auto none = HelpFileProblem::None;
        const auto complex = HelpFileProblem::TooComplex;
        const QString notShown = QStringLiteral("too complex to show");
        const QString notRegular = QStringLiteral("is not a regular file");
        const QString large = QStringLiteral("is too large: a help file holds at most 32 KiB");

        QTest::newRow("missing") << "none" << QByteArray() << HelpFileProblem::NotFound
                                 << "could not be found";
        QTest::newRow("FIFO") << "fifo" << QByteArray() << HelpFileProblem::NotRegular
                              << notRegular;
        QTest::newRow("link to /dev/zero")
            << "device" << QByteArray() << HelpFileProblem::NotRegular << notRegular;
        QTest::newRow("directory")
            << "directory" << QByteArray() << HelpFileProblem::NotRegular << notRegular;
        QTest::newRow("mode 000") << "unreadable" << QByteArray("<p>x</p>")
                                  << HelpFileProblem::Unreadable
                                  << "could not be read: Permission denied";
        QTest::newRow("far too large") << "file" << QByteArray(qsizetype{5} * 1024 * 1024, 'x')
                                       << HelpFileProblem::TooLarge << large;
        QTest::newRow("one byte too large")
            << "file" << limitText + ' ' << HelpFileProblem::TooLarge << large;
        QTest::newRow("a comment up to the limit")
            << "file"
            << "<p>x</p><!--" + QByteArray(MaxHelpFileSize - 15, '-') + "-->" << none << QString();
        QTest::newRow("empty") << "file" << QByteArray() << none << QString();
        // Near the bound either way: shown in time, or turned away with the message.
        const auto either = HelpFileProblem::NotFound; // stands for None or TooComplex here
        QTest::newRow("words up to the limit") << "file" << limitText << either << notShown;
        QTest::newRow("bytes") << "file" << junk << either << notShown;
        QTest::newRow("every byte value") << "file" << everyByte << either << notShown;
        QTest::newRow("broken tags") << "file" << tags << complex << notShown;
        QTest::newRow("broken tags, shallow") << "file" << fewTags << none << QString();
        // The file that held the window for over a minute, and its like within the size limit.
        QTest::newRow("tables and inline tags, never closed, 155 KB")
            << "file"
            << QByteArray("<table>").repeated(5000) + "<a name=context-30>" +
                   QByteArray("<b><i>").repeated(20'000)
            << HelpFileProblem::TooLarge << large;
        QTest::newRow("tables and inline tags, never closed, 19 KB")
            << "file"
            << QByteArray("<table>").repeated(1000) + "<a name=context-30>" +
                   QByteArray("<b><i>").repeated(2000)
            << complex << notShown;
        QTest::newRow("inline tags, never closed")
            << "file" << QByteArray("<b><i>").repeated(5000) + "x" << complex << notShown;
        QTest::newRow("tables with cells, 16 deep")
            << "file" << QByteArray("<table><tr><td>").repeated(16) + "x" << complex << notShown;
        QTest::newRow("tables with cells, 3 deep")
            << "file" << QByteArray("<table><tr><td>").repeated(3) + "x" << complex << notShown;
        QTest::newRow("1,000 table cells")
            << "file"
            << "<table>" + QByteArray("<tr><td>x</td></tr>").repeated(1000) + "</table>" << complex
            << notShown;
        QTest::newRow("3,000 elements")
            << "file" << QByteArray("<b>x</b> ").repeated(3000) << complex << notShown;
        QTest::newRow("16,000 letters in a table in a table")
            << "file"
            << "<table><tr><td><table><tr><td>" + QByteArray("x ").repeated(8000) << complex
            << notShown;
        QTest::newRow("a 20,000-letter word")
            << "file"
            << "<p>" + QByteArray(20'000, 'x') << complex << notShown;
        QTest::newRow("a 20,000-letter word of entities")
            << "file" << QByteArray("&nbsp;").repeated(4000) << complex << notShown;
        // Preformatted lines cost little each but add up to a document a fast machine lays
        // out within the budget and a slow one not: turned away before any layout.
        QTest::newRow("32,000 new lines in <pre>")
            << "file"
            << "<pre>" + QByteArray(32'000, '\n') + "</pre>" << complex << notShown;
        QTest::newRow("32,000 new lines in white-space: pre")
            << "file"
            << "<p style=\"white-space: pre\">" + QByteArray(32'000, '\n') << complex << notShown;
        QTest::newRow("a short <pre>")
            << "file" << QByteArray("<pre>x\n  y\n</pre>") << none << QString();
        // Files the quick look at the markup lets through, which the toolkit would take
        // seconds, minutes or gigabytes to lay out: judged by laying them out elsewhere.
        QTest::newRow("a space after <, 20 levels")
            << "file" << QByteArray("< table><tr>< td>").repeated(20) + "x" << complex << notShown;
        QTest::newRow("a space after <, 300 levels")
            << "file" << QByteArray("< table><tr>< td>").repeated(300) + "x" << complex << notShown;
        QTest::newRow("130 rows of colspan=99999")
            << "file"
            << "<table>" + QByteArray("<tr><td colspan=99999>x</td></tr>").repeated(130) +
                   "</table>"
            << complex << notShown;
        QTest::newRow("50 rows of colspan=60000")
            << "file"
            << "<table>" + QByteArray("<tr><td colspan=60000>x</td></tr>").repeated(50) + "</table>"
            << complex << notShown;
        QTest::newRow("1,500 floated images")
            << "file"
            << "<p>" + QByteArray("<img align=left>").repeated(1500) << complex << notShown;
        QTest::newRow("margins of 1e8 px")
            << "file" << QByteArray("<p style=\"margin-bottom: 100000000px\">x</p>").repeated(20)
            << complex << notShown;
        QTest::newRow("cellpadding of 1e8 px")
            << "file" << QByteArray("<table cellpadding=100000000><tr><td>x</td></tr></table>")
            << complex << notShown;
        // The viewer reads nothing but the help file itself.
        QTest::newRow("an image that is /dev/zero")
            << "file" << QByteArray("<p>x<img src=\"file:///dev/zero\"><img src=\"/dev/zero\">")
            << none << QString();
        QTest::newRow("the shipped help") << "file" << shipped.readAll() << none << QString();
    }

    void BrokenHelpFilesLeaveTheGameRunning() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, contents);
        QFETCH(HelpFileProblem, problem);
        QFETCH(QString, message);
        const bool either = problem == HelpFileProblem::NotFound && kind == "file";
        Windows w;
        // Beside the executable is where the viewer looks first.
        const QString name = QStringLiteral("bad-input-%1-%2.hlp")
                                 .arg(QCoreApplication::applicationPid())
                                 .arg(QString::fromLatin1(QTest::currentDataTag())
                                          .replace(QRegularExpression("[^A-Za-z0-9]+"), "-"));
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(name);
        const QByteArray file = QFile::encodeName(path);
        const auto remove = qScopeGuard([&file] {
            ::rmdir(file.constData());
            ::unlink(file.constData());
        });
        if (kind == "file" || kind == "unreadable") {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QCOMPARE(f.write(contents), contents.size());
        } else if (kind == "fifo") {
            QCOMPARE(::mkfifo(file.constData(), 0644), 0);
        } else if (kind == "device") {
            QCOMPARE(::symlink("/dev/zero", file.constData()), 0);
        } else if (kind == "directory") {
            QVERIFY(QDir().mkdir(path));
        }
        std::optional<FilePermissionsBindRoot> bound;
        if (kind == "unreadable") {
            QCOMPARE(::chmod(file.constData(), 0), 0);
            bound.emplace();
            QVERIFY2(bound->InForce(), "the file permissions cannot be made to bind root");
        }
        SetHelpFile(name);
        const auto restore = qScopeGuard([] { SetHelpFile(QStringLiteral("gridora.hlp")); });
        const HelpViewer& viewer = HelpViewer::Instance();

        // From the click until the window's event loop runs again; a generous bound, where a
        // stall of this kind lasted minutes. Then, once the file is judged, the window's own
        // time spent on it, painted help included, against a stall guard; a row that may go
        // either way is held to nothing tighter.
        QElapsedTimer clock;
        clock.start();
        const std::int64_t cpuBefore = WindowThreadCpuMs();
        qint64 answered = -1;
        QTimer::singleShot(0, Form1, [&] { answered = clock.elapsed(); });
        Form1->Help2->trigger();
        QTRY_VERIFY(answered >= 0);
        QVERIFY2(answered < 3000, qPrintable(QStringLiteral("held up %1 ms").arg(answered)));
        QTRY_VERIFY_WITH_TIMEOUT(!viewer.Loading(), 30'000);
        if (either) {
            QVERIFY(viewer.Problem() == HelpFileProblem::None ||
                    viewer.Problem() == HelpFileProblem::TooComplex);
            problem = viewer.Problem();
        }
        QVERIFY(!viewer.Browser()->grab().isNull());
        const std::int64_t spent = WindowThreadCpuMs() - cpuBefore;
        const QString loaded =
            problem == HelpFileProblem::None ? QFileInfo(path).absoluteFilePath() : QString();
        qInfo("%s: %lld ms of the window's time", QTest::currentDataTag(),
              static_cast<long long>(spent));
        if (problem == HelpFileProblem::None) {
            QVERIFY2(spent < HelpStallMs, qPrintable(QStringLiteral("%1 ms").arg(spent)));
        }

        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.CurrentContext(), 0);
        QCOMPARE(viewer.LoadedPath(), loaded);
        QCOMPARE(viewer.Problem(), problem);
        const QString shown = viewer.Browser()->toPlainText();
        if (problem != HelpFileProblem::None) {
            QVERIFY2(shown.contains(QStringLiteral("Help is not available")), qPrintable(shown));
            QVERIFY2(shown.contains(message), qPrintable(shown));
            if (problem != HelpFileProblem::NotFound) {
                QVERIFY2(shown.contains(QFileInfo(path).absoluteFilePath()), qPrintable(shown));
            }
        }
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QCOMPARE(viewer.CurrentContext(), 30);
        auto settings = AnswerNextModal([](QDialog*) {
            QTest::mouseClick(Form4->BitBtn3, Qt::LeftButton);
            QTest::mouseClick(Form4->BitBtn2, Qt::LeftButton);
        });
        Form1->Settings2->trigger();
        QCOMPARE(*settings, Form4);
        QVERIFY(!viewer.Loading()); // judged once
        QCOMPARE(viewer.CurrentContext(), 15);
        QCOMPARE(viewer.LoadedPath(), loaded);
        QVERIFY(!viewer.Browser()->grab().isNull());

        // The game still plays.
        ClickCell(5);
        QCOMPARE(Form1->ShownPicture(5), Picture::Cross);
        QCOMPARE(Form1->engine().State.MoveNo, 3);
        QVERIFY(Form1->isVisible());
    }

    // At a large scale a window can be larger than the screen, or reach past it at its
    // designed place: it goes where it was designed to when it fits, else as near as fits,
    // and to the top left where it is larger. The area can leave room for a panel.
    void WindowsArePlacedInsideTheScreen_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("placed");
        const QRect screen(0, 0, 1280, 1024);
        QTest::newRow("fits: where designed")
            << QRect(143, 141, 487, 210) << screen << QPoint(143, 141);
        QTest::newRow("past the right edge")
            << QRect(1000, 141, 487, 210) << screen << QPoint(793, 141);
        QTest::newRow("past the bottom edge")
            << QRect(143, 900, 487, 210) << screen << QPoint(143, 814);
        QTest::newRow("wider than the screen")
            << QRect(429, 423, 1461, 630) << screen << QPoint(0, 394);
        QTest::newRow("larger both ways")
            << QRect(1430, 1410, 4870, 2100) << screen << QPoint(0, 0);
        QTest::newRow("above and left of it")
            << QRect(-50, -20, 100, 100) << screen << QPoint(0, 0);
        QTest::newRow("a panel at the top")
            << QRect(143, 10, 487, 210) << QRect(0, 30, 1280, 994) << QPoint(143, 30);
        QTest::newRow("a second screen to the right")
            << QRect(143, 141, 487, 210) << QRect(1280, 0, 1024, 768) << QPoint(1280, 141);
        QTest::newRow("exactly the screen") << QRect(0, 0, 1280, 1024) << screen << QPoint(0, 0);
    }
    void WindowsArePlacedInsideTheScreen() {
        QFETCH(QRect, window);
        QFETCH(QRect, available);
        QFETCH(QPoint, placed);
        QCOMPARE(PlaceInside(window, available), placed);
    }

    // Started without a session bus, the program names one that cannot be reached rather than
    // let D-Bus start a daemon that outlives it; a bus the session announces is kept.
    void SessionBusIsNeverAutolaunched_data() {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<bool>("runtimeBus"); // a bus socket at $XDG_RUNTIME_DIR/bus
        QTest::addColumn<QByteArray>("result");
        QTest::newRow("no bus anywhere") << QByteArray() << false << QByteArray("disabled:");
        QTest::newRow("a bus in the runtime folder") << QByteArray() << true << QByteArray();
        QTest::newRow("a bus in the environment")
            << QByteArray("unix:path=/run/user/1000/bus") << false
            << QByteArray("unix:path=/run/user/1000/bus");
    }

    void SessionBusIsNeverAutolaunched() {
        QFETCH(QByteArray, address);
        QFETCH(bool, runtimeBus);
        QFETCH(QByteArray, result);
        const QByteArray savedAddress = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray savedRuntime = qgetenv("XDG_RUNTIME_DIR");
        const auto restore = qScopeGuard([&] {
            qputenv("DBUS_SESSION_BUS_ADDRESS", savedAddress);
            qputenv("XDG_RUNTIME_DIR", savedRuntime);
        });
        QTemporaryDir runtime;
        QVERIFY(runtime.isValid());
        if (runtimeBus) {
            QFile bus(runtime.filePath("bus"));
            QVERIFY(bus.open(QIODevice::WriteOnly));
        }
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        AvoidSessionBusAutolaunch();
        QCOMPARE(qgetenv("DBUS_SESSION_BUS_ADDRESS"), result);
    }

    // Without a program to open links the desktop hand-over fails quietly. (The offscreen
    // platform has no opener of its own; e2e_x11_test.sh gives the X11 one an opener that finds
    // no program for the link.)
    void NoLinkOpenerLeavesTheGameRunning() {
        Windows w;
        SetDesktopOpener({});
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", QFile::encodeName(empty.path()));
        const auto restore = qScopeGuard([&path] { qputenv("PATH", path); });

        Form1->Homepage1->trigger();
        Form1->Developerssite1->trigger();
        auto about = AnswerNextModal([](QDialog* d) {
            QTest::mouseClick(Form2->Label7, Qt::LeftButton);
            PressOk(d);
        });
        Form1->About1->trigger();
        QCOMPARE(*about, Form2);
        QVERIFY(w.opened.empty());

        ClickCell(1);
        QCOMPARE(Form1->ShownPicture(1), Picture::Cross);
        QCOMPARE(Form1->engine().State.MoveNo, 3);
        QVERIFY(Form1->isVisible());
    }
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::BadInputTest)
#include "bad_input_test.moc"
