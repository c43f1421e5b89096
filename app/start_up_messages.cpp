#include "start_up_messages.h"

#include "descriptors.h"
#include "help_layout.h"
#include "window_system.h"

#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <sys/resource.h>
#include <system_error>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

namespace gridora {

namespace {

// Without a window system Qt's application object logs why (no display, a display that does
// not answer, a missing platform plugin) and then aborts with a fatal message. While the
// object is made its messages are held back; a fatal one becomes one line and exit code 1,
// the others are passed on once the object stands.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
std::vector<HeldMessage> held;
QtMessageHandler passOn = nullptr;

// The toolkit warns once for every installed face that lacks a script it looked through for a
// name's characters: up to hundreds of lines that tell the player nothing.
QtMessageHandler qtOwn = nullptr;
void QuietFaceSearch(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg && text.startsWith(QLatin1String("OpenType support missing for "))) {
        return;
    }
    qtOwn(type, context, text);
}

[[noreturn]] void CannotOpenWindow(const QString& why) {
    std::fprintf(stderr, "gridora: cannot open a window: %s\n", qPrintable(why));
    std::fflush(stderr);
    std::_Exit(1); // the toolkit is half made: run no exit handlers
}

// Under a process or memory limit the window system's or the accessibility bridge's thread
// may not start, and Qt then waits for it for good. Until the window stands that is one line
// and exit code 1, as when there is no window system.
[[noreturn]] void CannotStartThread(const char* why) {
    CannotOpenWindow(
        QStringLiteral("no thread could be started (%1)").arg(QString::fromLocal8Bit(why)));
}

// Under a low "ulimit -n" GLib ends the program at a trap where a thread's event loop gets no
// descriptor, and libxcb drops the X connection where it cannot take the one the server hands
// over with a shared-memory picture. The application object takes the X connection and its
// three threads' event loops, with one for a plug-in or a file opened meanwhile; once it
// stands, the windows need one for the thread the toolkit fills large areas with, one for a
// picture and one for a plug-in or a file at the same time, and one to spare.
constexpr int DescriptorsToStart = 6;
constexpr int DescriptorsToRun = 4;

[[noreturn]] void TooFewDescriptors() {
    rlimit limit{};
    ::getrlimit(RLIMIT_NOFILE, &limit);
    CannotOpenWindow(QStringLiteral("too few file descriptors (%1; ulimit -n %2)")
                         .arg(QString::fromLocal8Bit(std::strerror(EMFILE)))
                         .arg(static_cast<qulonglong>(limit.rlim_cur)));
}

// The toolkit fills large areas on a pool of threads, one a processor, each with an event loop
// and so a descriptor: where descriptors are few, the pool keeps to what is left once the
// windows and a help check have theirs.
void FitToDescriptors() {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int enough = DescriptorsToRun + HelpCheckDescriptors + pool->maxThreadCount() - 1;
    const int free = FreeDescriptors(enough);
    if (free < DescriptorsToRun) {
        TooFewDescriptors();
    }
    if (free < enough) {
        pool->setMaxThreadCount(1 + std::max(0, free - DescriptorsToRun - HelpCheckDescriptors));
    }
}

void SayIfNoThread(const QString& text) {
    static const QLatin1String threadFailed("QThread::start: Thread creation error");
    if (text.startsWith(threadFailed)) {
        const QString why = text.mid(threadFailed.size()).trimmed();
        CannotStartThread(qPrintable(why.mid(1, why.size() - 2))); // within its brackets
    }
}

QtMessageHandler startUpPassOn = nullptr;
void WatchStartUp(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Until the message loop runs; later the toolkit is left to cope.
    if (QThread::currentThread()->loopLevel() == 0) {
        SayIfNoThread(text);
    }
    startUpPassOn(type, context, text);
}

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    SayIfNoThread(text);
    if (type != QtFatalMsg) {
        held.push_back({type, context.category, text});
        return;
    }
    QString reason;
    for (const HeldMessage& m : held) {
        if (m.type == QtWarningMsg || m.type == QtCriticalMsg) {
            reason += (reason.isEmpty() ? QString() : QStringLiteral("; ")) + m.text.trimmed();
        }
    }
    if (reason.isEmpty()) {
        reason = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    }
    CannotOpenWindow(reason);
}

// The toolkit's words for a broken X connection, by xcb's error code.
QString X11ConnectionBroke(int error) {
    const char* what = error == XCB_CONN_ERROR                     ? "I/O error"
                       : error == XCB_CONN_CLOSED_EXT_NOTSUPPORTED ? "Unsupported extension used"
                       : error == XCB_CONN_CLOSED_MEM_INSUFFICIENT ? "Out of memory"
                       : error == XCB_CONN_CLOSED_INVALID_SCREEN   ? "No such screen on display"
                       : error == XCB_CONN_CLOSED_FDPASSING_FAILED ? "Error during FD passing"
                                                                   : "Unknown error";
    return QStringLiteral("The X11 connection broke: %1 (code %2)")
        .arg(QLatin1String(what))
        .arg(error);
}

// Once the window is up, the display can still go away: Qt's X11 and Wayland platforms then
// log why and end the program. That becomes one line, in the start-up message's words.
// The platform's reader thread and the window's thread may both notice, so once one has said
// it, every other message, from any thread, waits for the end that is under way. Whatever
// else the toolkit says once the X connection has broken (a window icon it can no longer
// send, before its own word of the break) is that break too.
void WatchForLostDisplay(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    static std::recursive_mutex saying;
    static bool lost = false;
    std::unique_lock lock(saying);
    if (lost) {
        lock.unlock();
        for (;;) {
            std::this_thread::sleep_for(std::chrono::hours(1));
        }
    }
    QString reason;
    if (text.startsWith(QLatin1String("The X11 connection broke")) ||
        text.startsWith(QLatin1String("The Wayland connection broke"))) {
        reason = text.section(QLatin1Char('\n'), 0, 0).trimmed();
    } else if (const int error = WindowSystemError(); error != 0) {
        reason = X11ConnectionBroke(error);
    }
    if (!reason.isEmpty()) {
        lost = true;
        std::fprintf(stderr, "gridora: lost the connection to the window system: %s\n",
                     qPrintable(reason));
        std::fflush(stderr);
        std::_Exit(1);
    }
    passOn(type, context, text);
}
} // namespace

void ProbeThreads() {
    try {
        std::thread([] {}).join();
    } catch (const std::system_error& e) {
        CannotStartThread(std::strerror(e.code().value()));
    }
}

void ProbeDescriptors() {
    if (FreeDescriptors(DescriptorsToStart) < DescriptorsToStart) {
        TooFewDescriptors();
    }
}

void HoldStartUpMessages() {
    qtOwn = qInstallMessageHandler(QuietFaceSearch);
    passOn = qInstallMessageHandler(HoldMessage);
}

void PassOnHeldMessages() {
    // Before the first window, while the toolkit's messages are held: a display that cannot
    // be drawn on would show black windows and a warning at each paint.
    FitToDescriptors();
    if (const QString why = WhyWindowsCannotBeDrawn(); !why.isEmpty()) {
        CannotOpenWindow(why);
    }
    WatchWindowSystem();
    qInstallMessageHandler(WatchForLostDisplay);
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         m.category.isEmpty() ? "default" : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    held.clear();
    startUpPassOn = qInstallMessageHandler(WatchStartUp);
}

} // namespace gridora
