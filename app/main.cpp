// Start-up: the command line, the application, its title and help file, the five windows, the
// message loop.
#include "command_line.h"
#include "forms.h"
#include "gridora_config.h"
#include "help.h"
#include "languages.h"
#include "look.h"
#include "main_window.h"
#include "session_bus.h"
#include "window_system.h"

#include <QApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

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

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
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
    std::fprintf(stderr, "gridora: cannot open a window: %s\n", qPrintable(reason));
    std::fflush(stderr);
    std::_Exit(1); // the toolkit is half made: run no exit handlers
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
    } else if (const int error = gridora::WindowSystemError(); error != 0) {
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

void PassOnHeldMessages() {
    gridora::WatchWindowSystem();
    qInstallMessageHandler(WatchForLostDisplay);
    for (const HeldMessage& m : held) {
        const QMessageLogContext context(nullptr, 0, nullptr,
                                         m.category.isEmpty() ? "default" : m.category.constData());
        qt_message_output(m.type, context, m.text);
    }
    held.clear();
}

} // namespace

int main(int argc, char* argv[]) {
    const gridora::CommandLine line = gridora::ReadCommandLine(argc, argv);
    switch (line.action) {
    case gridora::StartAction::ShowHelp:
        std::fputs(gridora::Usage, stdout);
        return 0;
    case gridora::StartAction::ShowVersion:
        std::printf("gridora %s\n", gridora::config::Version);
        return 0;
    case gridora::StartAction::RefuseOption:
        std::fprintf(stderr,
                     "gridora: unknown option '%s'\nTry 'gridora --help' for more information.\n",
                     line.option.c_str());
        return 2;
    case gridora::StartAction::RunGame:
        break;
    }

    // Qt sees only the program's name: the game takes nothing from the command line.
    int qtArgc = argc > 0 ? 1 : 0;
    gridora::AvoidSessionBusAutolaunch();
    // Qt reads the scale as the application object is made and takes a nonsensical one as
    // it stands (a window of 1 x 1 or 65376 x 65376 pixels that never shows).
    if (const char* scale = std::getenv("QT_SCALE_FACTOR");
        scale != nullptr && *scale != '\0' && !gridora::UsableScaleFactor(scale)) {
        std::fprintf(stderr,
                     "gridora: QT_SCALE_FACTOR=%s is not a number above 0; using the default "
                     "scale\n",
                     scale);
        ::unsetenv("QT_SCALE_FACTOR");
    }
    passOn = qInstallMessageHandler(HoldMessage);
    QApplication app(qtArgc, argv);
    PassOnHeldMessages();

    gridora::ApplyClassicLook();
    QApplication::setApplicationName(QStringLiteral("Gridora"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.gridora.Gridora"));
    gridora::SetHelpFile(QStringLiteral("gridora.hlp"));
    gridora::InstallSystemTranslations();

    // The dialogs follow once the main window's first frame is on the screen.
    gridora::CreateMainForm();
    gridora::Form1->show();
    QApplication::exec();
    return 0;
}
