// Every window whole on the screen with the frame a real window manager gives it. Run by
// window_frames_test.sh on an X server with openbox, at the screen sizes and scales it sets
// up. The frame is read as the X tools see it (the client window's place on the root window
// and the _NET_FRAME_EXTENTS the window manager sets), in the server's pixels, and must lie
// inside _NET_WORKAREA; at 100 % a window that fits is where it was designed to be, or moved
// just far enough. screenShrinks changes the screen's size under an open help with xrandr.
#include "gui_support.h"
#include "help_viewer.h"
#include "on_screen.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QStandardPaths>
#include <optional>

namespace gridora::test {

namespace {
// How long a wait for the window manager or the X server may take: a guard against a stall,
// far above the moments each takes, also for the sanitizer build on loaded cores.
constexpr int Guard = 30'000;

// Waits for a state the X tools are asked about, every 50 ms: each look starts them anew.
template <typename State> bool WaitForX(State state) {
    QDeadlineTimer deadline(Guard);
    while (!state()) {
        if (deadline.hasExpired()) {
            return false;
        }
        QTest::qWait(50);
    }
    return true;
}

// An X tool, looked for in PATH's absolute folders only, never in the current one.
QString Tool(const QString& name) {
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable("PATH").split(u':')) {
        if (QDir::isAbsolutePath(folder)) {
            folders << folder;
        }
    }
    return QStandardPaths::findExecutable(name, folders);
}

// What an X tool prints, or nothing when it fails.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(Tool(program), arguments);
    if (!tool.waitForFinished(10'000) || tool.exitStatus() != QProcess::NormalExit ||
        tool.exitCode() != 0) {
        return {};
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

// The numbers after "=" in xprop's answer for one property.
QList<int> Cardinals(const QStringList& where, const char* property) {
    const QString out = Run(QStringLiteral("xprop"), where + QStringList{property});
    QList<int> numbers;
    const qsizetype at = out.indexOf(u'=');
    if (at < 0) {
        return numbers;
    }
    for (const QString& part : out.mid(at + 1).split(u',')) {
        bool ok = false;
        const int n = part.trimmed().toInt(&ok);
        if (ok) {
            numbers << n;
        }
    }
    return numbers;
}

QRect WorkArea() {
    const QList<int> area = Cardinals({QStringLiteral("-root")}, "_NET_WORKAREA");
    return area.size() >= 4 ? QRect(area[0], area[1], area[2], area[3]) : QRect();
}

// The window's frame in the server's pixels, once the window manager has framed it.
std::optional<QRect> XFrame(const QWidget& window) {
    const QString id = QString::number(window.winId());
    const QList<int> extents = Cardinals({QStringLiteral("-id"), id}, "_NET_FRAME_EXTENTS");
    const QString info = Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
    const auto field = [&info](const char* name) {
        const QRegularExpression line(QStringLiteral("%1:\\s*(-?\\d+)").arg(name));
        const QRegularExpressionMatch m = line.match(info);
        return m.hasMatch() ? std::optional<int>(m.captured(1).toInt()) : std::nullopt;
    };
    const auto x = field("Absolute upper-left X");
    const auto y = field("Absolute upper-left Y");
    const auto width = field("Width");
    const auto height = field("Height");
    if (extents.size() != 4 || !x || !y || !width || !height) {
        return std::nullopt;
    }
    return QRect(*x, *y, *width, *height)
        .marginsAdded({extents[0], extents[2], extents[1], extents[3]});
}

QString Describe(const std::optional<QRect>& frame, const QRect& area) {
    const auto rect = [](const QRect& r) {
        return QStringLiteral("%1x%2%3%4%5%6")
            .arg(r.width())
            .arg(r.height())
            .arg(r.x() < 0 ? "" : "+")
            .arg(r.x())
            .arg(r.y() < 0 ? "" : "+")
            .arg(r.y());
    };
    return QStringLiteral("frame %1, work area %2")
        .arg(frame ? rect(*frame) : QStringLiteral("not known"), rect(area));
}

bool Scaled() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR");
}

// Waits (Guard at most) for the window's frame to lie inside the work area, or where a window
// of fixed size cannot fit, at its left or top edge; at 100 % and with a designed place, a window
// that fits at that place moved just far enough to fit. Empty when it does, else what was seen.
// Inside within instead, where given.
QString FrameProblem(const QWidget& window, std::optional<QPoint> designed = std::nullopt,
                     const QRect& within = {}) {
    std::optional<QRect> frame;
    QRect area;
    const auto placed = [&] {
        frame = XFrame(window);
        area = within.isNull() ? WorkArea() : within;
        if (!frame || area.isEmpty()) {
            return false;
        }
        const QRect& f = *frame;
        // A window that may be made smaller (the help) fits any of these screens.
        if (window.minimumSize() != window.maximumSize()) {
            return area.contains(f);
        }
        const bool across = f.width() <= area.width()
                                ? f.left() >= area.left() && f.right() <= area.right()
                                : f.left() == area.left();
        const bool down = f.height() <= area.height()
                              ? f.top() >= area.top() && f.bottom() <= area.bottom()
                              : f.top() == area.top();
        // A window larger than the screen is the window manager's to place at its corner.
        const bool fits = f.width() <= area.width() && f.height() <= area.height();
        const bool asDesigned = !designed || Scaled() || !fits ||
                                f.topLeft() == PlaceInside(QRect(*designed, f.size()), area);
        return across && down && asDesigned;
    };
    if (!WaitForX(placed)) {
        return Describe(frame, area);
    }
    qInfo("%s: %s", qPrintable(window.objectName()), qPrintable(Describe(frame, area)));
    return {};
}

// The frames of the help and of every window shown, each that is not placed right.
QString ShownWindowsProblems(const QRect& within = {}) {
    QStringList problems;
    for (const QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->isWindow() && top->windowType() != Qt::Popup &&
            top->windowType() != Qt::ToolTip) {
            if (const QString problem = FrameProblem(*top, std::nullopt, within);
                !problem.isEmpty()) {
                problems << top->objectName() + QStringLiteral(": ") + problem;
            }
        }
    }
    return problems.join(QStringLiteral("; "));
}

// Moves the window's frame to where the user would drag it, and waits until it is there;
// empty when it is, else where it is.
QString DragTo(QWidget& window, QPoint to) {
    // What a screen change queued is done first, as it would be long before a user's drag.
    QCoreApplication::processEvents();
    window.move(to);
    std::optional<QRect> frame;
    const bool there = WaitForX([&] {
        frame = XFrame(window);
        // openbox may shift a window the client moves past the screen's edge by a pixel.
        return frame && (frame->topLeft() - to).manhattanLength() <= 2;
    });
    return there ? QString()
                 : QStringLiteral("not moved by the user: ") + Describe(frame, WorkArea());
}

bool Xrandr(const QStringList& arguments) {
    QProcess xrandr;
    xrandr.start(Tool(QStringLiteral("xrandr")), arguments);
    return xrandr.waitForFinished(10'000) && xrandr.exitCode() == 0;
}

bool SetScreen(const QString& size) {
    return Xrandr(
        {QStringLiteral("--output"), QStringLiteral("screen"), QStringLiteral("--mode"), size});
}
} // namespace

class WindowFramesTest : public QObject {
    Q_OBJECT

  private slots:
    void everyWindowInside_data() {
        QTest::addColumn<int>("window");
        QTest::newRow("main window") << 0;
        QTest::newRow("Settings") << 1;
        QTest::newRow("About") << 2;
        QTest::newRow("winner message") << 3;
        QTest::newRow("draw message") << 4;
        QTest::newRow("help") << 5;
        QTest::newRow("help from Settings") << 6;
        QTest::newRow("Settings a second time") << 7;
        QTest::newRow("help a second time") << 8;
    }
    void everyWindowInside() {
        QFETCH(int, window);
        Windows windows;
        HelpViewer& help = HelpViewer::Instance();
        help.hide();
        QString problem;
        // A dialog is looked at while it is up, then closed.
        const auto whileUp = [&problem](QPoint designed) {
            return AnswerNextModal([&problem, designed](QDialog* d) {
                problem = FrameProblem(*d, designed);
                d->reject();
            });
        };
        std::shared_ptr<QDialog*> seen;
        switch (window) {
        case 0:
            problem = FrameProblem(*Form1, QPoint(143, 141));
            break;
        case 1:
            seen = whileUp({217, 193});
            Form1->Settings2->trigger();
            break;
        case 2:
            seen = whileUp({234, 152});
            Form1->About1->trigger();
            break;
        case 3:
            SetGame(1, 0, 0);
            seen = whileUp({286, 219});
            ClickCells(QStringLiteral("14253"));
            break;
        case 4:
            SetGame(1, 0, 0);
            seen = whileUp({328, 223});
            ClickCells(QStringLiteral("123546879"));
            break;
        case 5:
            QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowExposed(&help));
            problem = FrameProblem(help);
            break;
        case 6:
            seen = AnswerNextModal([&problem, &help](QDialog* d) {
                QTest::mouseClick(Form4->BitBtn3, Qt::LeftButton);
                if (QTest::qWaitForWindowExposed(&help)) {
                    problem = FrameProblem(help);
                } else {
                    problem = QStringLiteral("the help did not come up");
                }
                d->reject();
            });
            Form1->Settings2->trigger();
            break;
        case 7: // framed before, shown again
            seen = AnswerNextModal([](QDialog* d) { d->reject(); });
            Form1->Settings2->trigger();
            QVERIFY(*seen == Form4);
            seen = whileUp({217, 193});
            Form1->Settings2->trigger();
            break;
        case 8:
            for (int time = 0; time < 2; ++time) {
                help.hide();
                QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
                QVERIFY(QTest::qWaitForWindowExposed(&help));
                problem = FrameProblem(help);
            }
            break;
        default:
            break;
        }
        if (seen) {
            QVERIFY2(*seen != nullptr, "the window did not come up");
        }
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        help.hide();
    }

    // The screen shrinks under an open help: it comes back inside, and F1 brings it back
    // from where the user left it partly off the screen, from the main window and from
    // Settings.
    void screenShrinks() {
        const QString before = qEnvironmentVariable("GRIDORA_SCREEN");
        const QString after = qEnvironmentVariable("GRIDORA_SHRINK_TO");
        QVERIFY2(!before.isEmpty() && !after.isEmpty(), "GRIDORA_SCREEN and GRIDORA_SHRINK_TO");
        Windows windows;
        HelpViewer& help = HelpViewer::Instance();
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QVERIFY2(FrameProblem(help).isEmpty(), qPrintable(FrameProblem(help)));
        // Where the help was seen left behind: inside the large screen, mostly off the small.
        const QPoint left(595, 161);
        {
            const QString dragged = DragTo(help, left);
            QVERIFY2(dragged.isEmpty(), qPrintable(dragged));
        }

        QScreen* screen = Form1->screen();
        QVERIFY(SetScreen(after));
        const QString size = QStringLiteral("%1x%2");
        // The window manager's work area comes after the screen's size, and moves the
        // windows again: the drags below must come after it.
        const auto area = [screen, &size] {
            return size.arg(screen->availableGeometry().width())
                .arg(screen->availableGeometry().height());
        };
        QTRY_COMPARE_WITH_TIMEOUT(area(), after, Guard);
        QVERIFY(WaitForX([&] { return WorkArea().size() == screen->availableGeometry().size(); }));
        const QString moved = ShownWindowsProblems();
        QVERIFY2(moved.isEmpty(), qPrintable(QStringLiteral("after the change: ") + moved));

        {
            const QString dragged = DragTo(help, left);
            QVERIFY2(dragged.isEmpty(), qPrintable(dragged));
        }
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        KeyToFocus(Qt::Key_F1, Qt::NoModifier, Form1);
        const QString fromMain = FrameProblem(help);
        QVERIFY2(fromMain.isEmpty(), qPrintable(QStringLiteral("after F1: ") + fromMain));

        {
            const QString dragged = DragTo(help, left);
            QVERIFY2(dragged.isEmpty(), qPrintable(dragged));
        }
        QString fromSettings = QStringLiteral("Settings did not come up");
        auto seen = AnswerNextModal([&fromSettings, &help](QDialog* d) {
            KeyToFocus(Qt::Key_F1, Qt::NoModifier, d);
            fromSettings = FrameProblem(help);
            d->reject();
        });
        Form1->Settings2->trigger();
        QVERIFY(*seen == Form4);
        QVERIFY2(fromSettings.isEmpty(),
                 qPrintable(QStringLiteral("after F1 in Settings: ") + fromSettings));

        QVERIFY(SetScreen(before));
        help.hide();
    }

    // The screen is two monitors side by side; the right one goes away with the main window
    // and the help on it, and both come onto the left one, whole.
    void monitorGoes() {
        const QString halves = QStringLiteral("960/254x1200/318+%1+0");
        QVERIFY(Xrandr({QStringLiteral("--setmonitor"), QStringLiteral("left"), halves.arg(0),
                        QStringLiteral("screen")}));
        QVERIFY(Xrandr({QStringLiteral("--setmonitor"), QStringLiteral("right"), halves.arg(960),
                        QStringLiteral("none")}));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 2, Guard);
        Windows windows;
        HelpViewer& help = HelpViewer::Instance();
        {
            const QString dragged = DragTo(*Form1, {1100, 300});
            QVERIFY2(dragged.isEmpty(), qPrintable(dragged));
        }
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(&help));
        QVERIFY2(FrameProblem(help).isEmpty(), qPrintable(FrameProblem(help)));

        QVERIFY(Xrandr({QStringLiteral("--delmonitor"), QStringLiteral("right")}));
        QTRY_COMPARE_WITH_TIMEOUT(QGuiApplication::screens().size(), 1, Guard);
        const QString moved = ShownWindowsProblems(QRect(0, 0, 960, 1200));
        QVERIFY2(moved.isEmpty(), qPrintable(QStringLiteral("after the change: ") + moved));

        QVERIFY(Xrandr({QStringLiteral("--delmonitor"), QStringLiteral("left")}));
        help.hide();
    }
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::WindowFramesTest)
#include "window_frames_test.moc"
