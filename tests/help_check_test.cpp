// The help viewer and the process that lays a help file out first, against help files that
// name other files and against a checker that fails: both read nothing but the document, so
// that what the game shows is what was checked, and a checker that could not judge a file is
// told apart from a file judged too complex.
#include "gui_support.h"
#include "help.h"
#include "program_folder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <ftw.h>
#include <functional>
#include <mutex>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

Q_DECLARE_METATYPE(gridora::HelpFileProblem)

namespace gridora::test {
namespace {

QByteArray Png(QSize size, QRgb colour) {
    QImage picture(size, QImage::Format_Mono);
    picture.setColorTable({colour, colour});
    picture.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Blue = qRgb(0, 0, 255);

// Whether a picture of that colour shows in the widget.
bool Shows(QWidget& widget, QRgb colour) {
    const QImage shot = widget.grab().toImage();
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QRgb p = shot.pixel(x, y);
            if (std::abs(qRed(p) - qRed(colour)) < 40 &&
                std::abs(qGreen(p) - qGreen(colour)) < 40 &&
                std::abs(qBlue(p) - qBlue(colour)) < 40) {
                return true;
            }
        }
    }
    return false;
}

// A FIFO that hands a red picture to everyone who opens it, and counts them; once the first
// has read the picture, and before it sees the picture's end, afterFirst is called.
class ServedFifo {
  public:
    explicit ServedFifo(const QString& path, std::function<void()> afterFirst = {})
        : path_(QFile::encodeName(path)), afterFirst_(std::move(afterFirst)) {
        made_ = ::mkfifo(path_.constData(), 0644) == 0;
        if (made_) {
            thread_ = std::thread([this] { Serve(); });
        }
    }
    ~ServedFifo() {
        if (made_) {
            stop_ = true;
            // A reader of our own lets the server out of its open().
            const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK);
            thread_.join();
            ::close(fd);
            if (opened_ == 0 || !afterFirst_) {
                ::unlink(path_.constData());
            }
        }
    }
    ServedFifo(const ServedFifo&) = delete;
    ServedFifo& operator=(const ServedFifo&) = delete;

    bool Made() const { return made_; }
    int Opened() const { return opened_; }

  private:
    void Serve() {
        const QByteArray picture = Png({16, 16}, Red);
        while (!stop_) {
            const int fd = ::open(path_.constData(), O_WRONLY);
            if (fd < 0 || stop_) {
                ::close(fd);
                return;
            }
            (void)!::write(fd, picture.constData(), picture.size());
            if (++opened_ == 1 && afterFirst_) {
                afterFirst_(); // the path is no longer ours to serve
                ::close(fd);
                return;
            }
            ::close(fd);
        }
    }

    QByteArray path_;
    std::function<void()> afterFirst_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<int> opened_{0};
    std::thread thread_;
};

// The game's standard input replaced by a pipe nobody writes to, as in "sleep 120 | gridora".
// A read from it would block for good: after a stall far beyond any paint the write end is
// closed, which ends the read, and the stall is told.
class EndlessStdin {
  public:
    EndlessStdin() {
        int fds[2];
        if (::pipe(fds) != 0) {
            return;
        }
        saved_ = ::dup(STDIN_FILENO);
        ::dup2(fds[0], STDIN_FILENO);
        ::close(fds[0]);
        writeEnd_ = fds[1];
        watchdog_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            if (!released_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) {
                held_ = true;
                ::close(writeEnd_);
                writeEnd_ = -1;
            }
        });
    }
    ~EndlessStdin() {
        {
            const std::lock_guard lock(mutex_);
            done_ = true;
        }
        released_.notify_all();
        if (watchdog_.joinable()) {
            watchdog_.join();
        }
        ::close(writeEnd_);
        ::dup2(saved_, STDIN_FILENO);
        ::close(saved_);
    }
    EndlessStdin(const EndlessStdin&) = delete;
    EndlessStdin& operator=(const EndlessStdin&) = delete;

    bool InForce() const { return saved_ >= 0; }
    bool Held() const { return held_; }

  private:
    int saved_ = -1;
    int writeEnd_ = -1;
    std::mutex mutex_;
    std::condition_variable released_;
    bool done_ = false;
    std::atomic<bool> held_{false};
    std::thread watchdog_;
};

// Writes a help file beside the executable, where the viewer looks first, and removes it.
class HelpFileBeside {
  public:
    HelpFileBeside(const QString& tag, const QByteArray& contents)
        : name_(QStringLiteral("help-check-%1-%2.hlp")
                    .arg(QCoreApplication::applicationPid())
                    .arg(QString(tag).replace(QRegularExpression("[^A-Za-z0-9]+"), "-"))),
          path_(QDir(QCoreApplication::applicationDirPath()).filePath(name_)) {
        QFile f(path_);
        written_ = f.open(QIODevice::WriteOnly) && f.write(contents) == contents.size();
    }
    ~HelpFileBeside() { QFile::remove(path_); }
    HelpFileBeside(const HelpFileBeside&) = delete;
    HelpFileBeside& operator=(const HelpFileBeside&) = delete;

    bool Written() const { return written_; }
    const QString& Name() const { return name_; }
    QString Path() const { return QFileInfo(path_).absoluteFilePath(); }

  private:
    QString name_;
    QString path_;
    bool written_ = false;
};

// Opens the help with the named file from the main window and waits until it is judged; the
// window's event loop must run on at once. asked is called as soon as the help was asked for.
void ShowHelp(const QString& name, const std::function<void()>& asked = {}) {
    SetHelpFile(name);
    bool answered = false;
    QTimer::singleShot(0, Form1, [&answered] { answered = true; });
    Form1->Help2->trigger();
    if (asked) {
        asked();
    }
    QTRY_VERIFY(answered);
    QTRY_VERIFY_WITH_TIMEOUT(!HelpViewer::Instance().Loading(), 30'000);
}

bool Write(const QString& path, const QByteArray& bytes, mode_t mode) {
    const QByteArray name = QFile::encodeName(path);
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    const bool written = fd >= 0 && ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
    ::close(fd);
    return written && ::chmod(name.constData(), mode) == 0;
}

QByteArray RealChecker() {
    QFile checker(QDir(QCoreApplication::applicationDirPath()).filePath("gridora-help-check"));
    return checker.open(QIODevice::ReadOnly) ? checker.readAll() : QByteArray();
}

// No more than one file descriptor left to open, for as long as it lives: a help file can be
// read, a process cannot be started.
class FewDescriptors {
  public:
    FewDescriptors() {
        ::getrlimit(RLIMIT_NOFILE, &saved_);
        int free = 0;
        int seen = 0;
        for (int fd = 0; seen < 2; ++fd) {
            if (::fcntl(fd, F_GETFD) < 0) {
                free = fd;
                ++seen;
            }
        }
        const rlimit few{rlim_t(free), saved_.rlim_max};
        ::setrlimit(RLIMIT_NOFILE, &few);
    }
    ~FewDescriptors() { ::setrlimit(RLIMIT_NOFILE, &saved_); }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;

  private:
    rlimit saved_{};
};

QByteArray OwnExecutable() {
    QByteArray link(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlink("/proc/self/exe", link.data(), static_cast<size_t>(link.size()));
    link.truncate(n > 0 ? n : 0);
    return link;
}

} // namespace

class HelpCheckTest : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { SetHelpFile(QStringLiteral("gridora.hlp")); }

    // Pictures, style sheets and backgrounds a help file names, as FIFOs that answer whoever
    // opens them, and the game's own standard input: neither the check nor the viewer opens
    // any, and the help is shown.
    void NothingButTheDocumentIsRead_data() {
        QTest::addColumn<QString>("source"); // fifo, fifo here (in the current folder), stdin
        QTest::addColumn<QString>("markup"); // %1: the name of what it names

        const QString picture = QStringLiteral("<p>x<img src=\"%1\" width=\"16\" height=\"16\">");
        QTest::newRow("picture") << "fifo" << picture;
        QTest::newRow("picture of no given size")
            << "fifo" << QStringLiteral("<p>x<img src=\"%1\">");
        QTest::newRow("picture as a file: URL")
            << "fifo" << QStringLiteral("<p>x<img src=\"file://%1\" width=\"16\" height=\"16\">");
        QTest::newRow("picture in the current folder") << "fifo here" << picture;
        QTest::newRow("style sheet")
            << "fifo" << QStringLiteral("<link rel=\"stylesheet\" href=\"%1\"><p>x</p>");
        QTest::newRow("style sheet imported")
            << "fifo" << QStringLiteral("<style>@import url(%1);</style><p>x</p>");
        QTest::newRow("page background")
            << "fifo" << QStringLiteral("<body background=\"%1\"><p>x</p>");
        QTest::newRow("cell background")
            << "fifo" << QStringLiteral("<table><tr><td background=\"%1\">x</td></tr></table>");
        QTest::newRow("background in a style")
            << "fifo" << QStringLiteral("<p style=\"background-image: url(%1)\">x</p>");
        QTest::newRow("the game's standard input") << "stdin" << picture.arg("/dev/stdin");
        QTest::newRow("the game's standard input, by descriptor")
            << "stdin" << picture.arg("/proc/self/fd/0");
    }

    void NothingButTheDocumentIsRead() {
        QFETCH(QString, source);
        QFETCH(QString, markup);
        Windows w;
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        const QString fifoName = QStringLiteral("help-check-%1.fifo")
                                     .arg(QString(tag).replace(QRegularExpression("\\W+"), "-"));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::optional<ServedFifo> fifo;
        std::optional<EndlessStdin> stdinPipe;
        QString named;
        if (source == "stdin") {
            stdinPipe.emplace();
            QVERIFY(stdinPipe->InForce());
        } else if (source == "fifo here") {
            fifo.emplace(QDir::current().filePath(fifoName));
            named = fifoName;
        } else {
            fifo.emplace(dir.filePath(fifoName));
            named = dir.filePath(fifoName);
        }
        QVERIFY(!fifo || fifo->Made());
        const HelpFileBeside file(tag, (named.isEmpty() ? markup : markup.arg(named)).toUtf8());
        QVERIFY(file.Written());

        ShowHelp(file.Name());
        HelpViewer& viewer = HelpViewer::Instance();
        QVERIFY(!viewer.Browser()->grab().isNull()); // painted, pictures drawn
        QCOMPARE(viewer.Problem(), HelpFileProblem::None);
        QCOMPARE(viewer.LoadedPath(), file.Path());
        if (fifo) {
            QCOMPARE(fifo->Opened(), 0);
        }
        if (stdinPipe) {
            QVERIFY2(!stdinPipe->Held(), "the window read the game's standard input");
        }
        QVERIFY(!Shows(*viewer.Browser(), Red));
        ClickCell(4);
        QCOMPARE(Form1->ShownPicture(4), Picture::Cross);
    }

    // The game's own pictures are shown, by both ways of naming a resource.
    void OwnPicturesAreShown_data() {
        QTest::addColumn<QString>("src");
        QTest::newRow(":/") << ":/assets/cross.xpm";
        QTest::newRow("qrc:") << "qrc:/assets/cross.xpm";
    }
    void OwnPicturesAreShown() {
        QFETCH(QString, src);
        Windows w;
        const HelpFileBeside file(QTest::currentDataTag(),
                                  QStringLiteral("<p>x<img src=\"%1\"></p>").arg(src).toUtf8());
        QVERIFY(file.Written());
        ShowHelp(file.Name());
        const QTextDocument& document = *HelpViewer::Instance().Browser()->document();
        QTextImageFormat shown;
        for (auto it = document.begin().begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().isImageFormat()) {
                shown = it.fragment().charFormat().toImageFormat();
            }
        }
        QCOMPARE(shown.name(), src);
        const QVariant picture = document.resource(QTextDocument::ImageResource, QUrl(src));
        QCOMPARE(picture.value<QImage>().size(), QImage(":/assets/cross.xpm").size());
    }

    // A picture that is what the check was shown, and becomes a huge one before the check
    // has finished: the game never shows it.
    void PictureSwappedAfterTheCheckIsNotRead() {
        Windows w;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString picture = dir.filePath(QStringLiteral("picture.png"));
        const QByteArray huge = Png({5700, 5700}, Blue);
        const ServedFifo fifo(picture, [&picture, &huge] {
            QFile::remove(picture);
            QFile f(picture);
            if (!f.open(QIODevice::WriteOnly) || f.write(huge) != huge.size()) {
                qWarning("the picture could not be swapped");
            }
        });
        QVERIFY(fifo.Made());
        const HelpFileBeside file("swapped",
                                  QStringLiteral("<p>x<img src=\"%1\" width=\"16\" height=\"16\">")
                                      .arg(picture)
                                      .toUtf8());
        QVERIFY(file.Written());
        ShowHelp(file.Name());
        HelpViewer& viewer = HelpViewer::Instance();
        QCOMPARE(viewer.LoadedPath(), file.Path());
        QVERIFY2(!Shows(*viewer.Browser(), Blue), "the picture swapped after the check is shown");
    }

    // Started from a folder whose name is not valid UTF-8, or one it cannot tell: the help and
    // its checker come from the program's folder or the configured ones, never from the
    // current folder, where a help file and a checker are planted.
    void NothingComesFromTheCurrentFolder_data() {
        QTest::addColumn<QByteArray>("folder"); // the program's, in a temporary one; "": unknown
        QTest::newRow("a folder named in valid UTF-8") << QByteArray("bin");
        QTest::newRow("a folder named in no valid UTF-8") << QByteArray("bin-\xff\xfe-\xc3");
        QTest::newRow("a folder it cannot tell") << QByteArray();
    }
    void NothingComesFromTheCurrentFolder() {
        QFETCH(QByteArray, folder);
        Windows w;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray root = QFile::encodeName(dir.path());
        // QTemporaryDir removes its files by their names as Qt decodes them, which misses a
        // name in no valid UTF-8; this removes them by their bytes first.
        const auto removeAll = qScopeGuard([&root] {
            ::nftw(
                root.constData(),
                [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
                FTW_DEPTH | FTW_PHYS);
        });
        const QString name = QStringLiteral("help-check-folder-%1.hlp")
                                 .arg(QTest::currentDataTag())
                                 .replace(' ', '-');
        const auto write = [](const QByteArray& path, const QByteArray& bytes, mode_t mode) {
            const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
            const bool written =
                fd >= 0 && ::write(fd, bytes.constData(), bytes.size()) == bytes.size();
            ::close(fd);
            return written;
        };
        const QByteArray here = root + "/here";
        const QByteArray ran = root + "/planted checker ran";
        QVERIFY(::mkdir(here.constData(), 0755) == 0);
        QVERIFY(write(here + '/' + QFile::encodeName(name), "<p>Planted in the current folder</p>",
                      0644));
        QVERIFY(write(here + "/gridora-help-check", "#!/bin/sh\ntouch '" + ran + "'\n", 0755));
        const QByteArray program = root + '/' + folder;
        if (!folder.isEmpty()) {
            QVERIFY(::mkdir(program.constData(), 0755) == 0);
            QVERIFY(
                write(program + '/' + QFile::encodeName(name), "<p>Beside the program</p>", 0644));
            QFile checker(
                QDir(QCoreApplication::applicationDirPath()).filePath("gridora-help-check"));
            QVERIFY(checker.open(QIODevice::ReadOnly));
            QVERIFY(write(program + "/gridora-help-check", checker.readAll(), 0755));
        }
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(QFile::decodeName(here)));
        SetProgramFile(folder.isEmpty() ? QByteArray() : program + "/gridora");
        const auto restore = qScopeGuard([&before] {
            QDir::setCurrent(before);
            SetProgramFile(OwnExecutable());
        });

        ShowHelp(name);
        HelpViewer& viewer = HelpViewer::Instance();
        const QString shown = viewer.Browser()->toPlainText();
        QVERIFY2(!shown.contains("Planted"), qPrintable(shown));
        QVERIFY2(::access(ran.constData(), F_OK) != 0, "the checker in the current folder ran");
        if (folder.isEmpty()) {
            QCOMPARE(viewer.Problem(), HelpFileProblem::NotFound);
            QVERIFY2(shown.contains("cannot tell which folder it was started from"),
                     qPrintable(shown));
        } else {
            QCOMPARE(viewer.Problem(), HelpFileProblem::None);
            QVERIFY2(shown.contains("Beside the program"), qPrintable(shown));
        }
    }

    // A checker that cannot give a verdict is told apart from a document judged too complex,
    // and only a judgement is kept: with a working checker in its place the next F1 shows the
    // file, unless it was judged too complex.
    void FailedChecksAreToldApart_data() {
        QTest::addColumn<QByteArray>("checker"); // a script, "real", "none" or "not executable"
        QTest::addColumn<bool>("noDescriptors"); // none left while the check is started
        QTest::addColumn<HelpFileProblem>("problem");
        QTest::addColumn<QString>("message");
        const auto unchecked = HelpFileProblem::Unchecked;
        const QString missing = QStringLiteral("is not installed or cannot be run");
        QTest::newRow("checker missing") << QByteArray("none") << false << unchecked << missing;
        QTest::newRow("checker not executable")
            << QByteArray("not executable") << false << unchecked << missing;
        QTest::newRow("checker killed") << QByteArray("kill -KILL $$") << false << unchecked
                                        << "ended without an answer (signal 9";
        QTest::newRow("checker failing") << QByteArray("exit 2") << false << unchecked
                                         << "ended without an answer (exit code 2)";
        QTest::newRow("checker stopped")
            << QByteArray("kill -STOP $$") << false << unchecked
            << QStringLiteral("did not answer within %1 seconds").arg(HelpCheckDeadlineMs / 1000);
        QTest::newRow("no descriptors left")
            << QByteArray("real") << true << unchecked << "no resources left to start";
        QTest::newRow("too complex") << QByteArray("exit 3") << false << HelpFileProblem::TooComplex
                                     << "too complex to show";
    }
    void FailedChecksAreToldApart() {
        QFETCH(QByteArray, checker);
        QFETCH(bool, noDescriptors);
        QFETCH(HelpFileProblem, problem);
        QFETCH(QString, message);
        Windows w;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const QString name = QStringLiteral("help-check-failed-%1.hlp").arg(tag);
        QVERIFY(Write(dir.filePath(name), "<p>Checked: " + tag.toUtf8() + "</p>", 0644));
        const QString program = dir.filePath("gridora-help-check");
        if (checker == "real" || checker == "not executable") {
            QVERIFY(Write(program, RealChecker(), checker == "real" ? 0755 : 0644));
        } else if (checker != "none") {
            QVERIFY(Write(program, "#!/bin/sh\n" + checker + "\n", 0755));
        }
        SetProgramFile(QFile::encodeName(dir.filePath("gridora")));
        const auto restore = qScopeGuard([] { SetProgramFile(OwnExecutable()); });

        std::optional<FewDescriptors> few;
        if (noDescriptors) {
            few.emplace();
        }
        if (checker == "none" || checker == "not executable") { // on the standard error too
            QTest::ignoreMessage(QtWarningMsg, "gridora-help-check is not installed: only the "
                                               "shipped help is shown");
        }
        ShowHelp(name, [&few] { few.reset(); });
        HelpViewer& viewer = HelpViewer::Instance();
        QCOMPARE(viewer.Problem(), problem);
        const QString shown = viewer.Browser()->toPlainText();
        QVERIFY2(shown.contains(message), qPrintable(shown));
        QVERIFY2(!shown.contains(problem == HelpFileProblem::TooComplex ? "could not be checked"
                                                                        : "too complex"),
                 qPrintable(shown));

        // A working checker now: a failed check is made again, a judgement holds.
        QFile::remove(program);
        QVERIFY(Write(program, RealChecker(), 0755));
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!viewer.Loading(), 30'000);
        QCOMPARE(viewer.Problem(), problem == HelpFileProblem::TooComplex
                                       ? HelpFileProblem::TooComplex
                                       : HelpFileProblem::None);
    }

    // The checker ends with the game however the game ends (the kernel ends it when the game's
    // window thread goes), and stands in a process group of its own.
    void CheckerEndsWithTheGame() {
        Windows w;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray said = QFile::encodeName(dir.filePath("said"));
        QVERIFY(Write(dir.filePath("help-check-death.hlp"), "<p>Death signal</p>", 0644));
        QVERIFY(Write(dir.filePath("gridora-help-check"),
                      "#!/usr/bin/env python3\n"
                      "import ctypes, os, signal\n"
                      "sig = ctypes.c_int()\n"
                      "ctypes.CDLL(None).prctl(2, ctypes.byref(sig))  # PR_GET_PDEATHSIG\n"
                      "open('" +
                          said +
                          "', 'w').write('%d %d' % (sig.value, "
                          "int(os.getpgid(0) == os.getpid())))\n"
                          "raise SystemExit(2)\n",
                      0755));
        SetProgramFile(QFile::encodeName(dir.filePath("gridora")));
        const auto restore = qScopeGuard([] { SetProgramFile(OwnExecutable()); });
        ShowHelp("help-check-death.hlp");
        QCOMPARE(HelpViewer::Instance().Problem(), HelpFileProblem::Unchecked);
        QFile answer(QFile::decodeName(said));
        QVERIFY(answer.open(QIODevice::ReadOnly));
        QCOMPARE(answer.readAll(), QByteArray::number(SIGKILL) + " 1");
    }
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::HelpCheckTest)
#include "help_check_test.moc"
