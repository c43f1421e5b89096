// The board's keys and Enter from real key events of an X server, under the keyboard layout
// the server has (tests/layouts_test.sh sets it with setxkbmap before each run): the digit row
// plays its squares with and without Shift, the keypad with NumLock, Ctrl and Alt never play,
// and Enter presses New game, Help and Close. The events come from XTEST by key code, as the
// keys of a keyboard would; the windows are on the X server (xcb) or on a Wayland compositor
// that takes its input from that server (weston's X11 backend), with the server's keymap.
//   GRIDORA_LAYOUT_ONE  the keysym the layout puts on the 1 key, unshifted ("ampersand" for a
//                       French layout), so a layout that did not take shows
#include "gui_support.h"

#include <QWindow>
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <memory>
// Xlib's names that clash with the toolkit's.
#undef Bool
#undef None
#undef Status
#undef KeyPress
#undef KeyRelease

namespace gridora::test {

namespace {

// X key codes, the same on every layout: they name the keys, not what they type.
constexpr unsigned DigitRowOne = 10;
constexpr unsigned Return = 36;
constexpr unsigned KeypadEnter = 104;
constexpr unsigned ShiftKey = 50;
constexpr unsigned ControlKey = 37;
constexpr unsigned AltKey = 64;
constexpr unsigned NumLock = 77;
// The keypad's 1 to 9, bottom row first as on the keys.
constexpr unsigned Keypad[] = {87, 88, 89, 83, 84, 85, 79, 80, 81};

class XKeyboard {
  public:
    XKeyboard() : dpy_(XOpenDisplay(nullptr)) {}
    ~XKeyboard() {
        if (dpy_ != nullptr) {
            XCloseDisplay(dpy_);
        }
    }
    XKeyboard(const XKeyboard&) = delete;
    XKeyboard& operator=(const XKeyboard&) = delete;

    bool Open() const { return dpy_ != nullptr; }

    // One stroke of the key, with the modifier keys held round it.
    void Stroke(unsigned code, std::initializer_list<unsigned> held = {}) {
        for (unsigned h : held) {
            XTestFakeKeyEvent(dpy_, h, True, CurrentTime);
        }
        XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
        for (unsigned h : held) {
            XTestFakeKeyEvent(dpy_, h, False, CurrentTime);
        }
        XSync(dpy_, False);
    }

    QString UnshiftedKeysym(unsigned code) {
        const char* name = XKeysymToString(XkbKeycodeToKeysym(dpy_, code, 0, 0));
        return QString::fromLatin1(name != nullptr ? name : "");
    }

    bool NumLockOn() {
        unsigned state = 0;
        XkbGetIndicatorState(dpy_, XkbUseCoreKbd, &state);
        return (state & 2u) != 0; // the second indicator, Num Lock on a standard keymap
    }

    // The pointer over the screen's middle: without a window manager the keyboard follows it,
    // so that the compositor's window, which fills the screen, has it.
    void PointerToMiddle() {
        const int screen = DefaultScreen(dpy_);
        XTestFakeMotionEvent(dpy_, screen, DisplayWidth(dpy_, screen) / 2,
                             DisplayHeight(dpy_, screen) / 2, CurrentTime);
        XSync(dpy_, False);
    }

  private:
    Display* dpy_;
};

QString BoardWith(int cell) {
    QString s = QStringLiteral(".../.../...");
    s[cell - 1 + (cell - 1) / 3] = u'x';
    return s;
}

} // namespace

class LayoutsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QVERIFY(keys_.Open());
        const QString one = qEnvironmentVariable("GRIDORA_LAYOUT_ONE");
        QVERIFY(!one.isEmpty());
        // The layout is the server's: the 1 key types what the layout puts there.
        QCOMPARE(keys_.UnshiftedKeysym(DigitRowOne), one);
        if (QGuiApplication::platformName() != QLatin1String("xcb")) {
            keys_.PointerToMiddle();
        }
    }
    void init() {
        windows_ = std::make_unique<Windows>();
        // The keyboard's focus, as the platform reports it: a Wayland compositor gives it in its
        // own time, and keys sent before it are lost.
        QTRY_VERIFY(QGuiApplication::focusWindow() == Form1->windowHandle());
        SetGame(1, 1, 0); // two persons: nothing plays but the keys
    }
    void cleanup() { windows_.reset(); }

    void digitRowPlays_data() {
        QTest::addColumn<bool>("shift");
        QTest::newRow("unshifted") << false;
        QTest::newRow("with Shift") << true;
    }
    void digitRowPlays() {
        QFETCH(bool, shift);
        for (int k = 1; k <= 9; ++k) {
            Form1->Settings1->trigger();
            if (shift) {
                keys_.Stroke(DigitRowOne + unsigned(k) - 1, {ShiftKey});
            } else {
                keys_.Stroke(DigitRowOne + unsigned(k) - 1);
            }
            QTRY_COMPARE(Board(), BoardWith(k));
        }
    }

    void keypadPlaysWithNumLock() {
        if (!keys_.NumLockOn()) {
            keys_.Stroke(NumLock);
        }
        QTRY_VERIFY(keys_.NumLockOn());
        for (int k = 1; k <= 9; ++k) {
            Form1->Settings1->trigger();
            keys_.Stroke(Keypad[k - 1]);
            QTRY_COMPARE(Board(), BoardWith(k));
        }
        keys_.Stroke(NumLock);
        QTRY_VERIFY(!keys_.NumLockOn());
    }

    // With Ctrl or Alt the digit row is left to the shortcuts: only the plain 3 after them
    // plays.
    void ctrlAndAltDoNotPlay() {
        keys_.Stroke(DigitRowOne, {ControlKey});
        keys_.Stroke(DigitRowOne + 1, {AltKey});
        keys_.Stroke(DigitRowOne + 3, {ControlKey, ShiftKey});
        keys_.Stroke(DigitRowOne + 2);
        QTRY_COMPARE(Board(), BoardWith(3));
    }

    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("New game") << "BitBtn2" << false;
        QTest::newRow("New game, keypad Enter") << "BitBtn2" << true;
        QTest::newRow("Help") << "BitBtn1" << false;
        QTest::newRow("Close") << "BitBtn3" << false;
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(bool, keypad);
        ClickCell(5);
        auto* target = Form1->findChild<QPushButton*>(button);
        target->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(target->hasFocus());
        keys_.Stroke(keypad ? KeypadEnter : Return);
        if (button == "BitBtn2") {
            QTRY_COMPARE(Board(), QStringLiteral(".../.../..."));
        } else if (button == "BitBtn1") {
            QTRY_VERIFY(HelpViewer::Instance().isVisible());
            QCOMPARE(HelpViewer::Instance().CurrentContext(), 30);
            HelpViewer::Instance().hide();
        } else {
            QTRY_VERIFY(!Form1->isVisible());
        }
    }

  private:
    XKeyboard keys_;
    std::unique_ptr<Windows> windows_;
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::LayoutsTest)
#include "layouts_test.moc"
