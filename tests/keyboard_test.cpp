// The game from the keyboard and for a screen reader: the board's cursor, the keys that play
// a cell against every level and between two persons, the keys that must do nothing, the
// Help keys, Tab and the arrows in the Settings radio groups, the About box's mail link, and the
// accessible roles and names the windows give.
#include "gui_support.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QRadioButton>
#include <QTextBrowser>
#include <QWindow>
#include <memory>

namespace gridora::test {

namespace {

QWidget* Focus() {
    return FocusWidget();
}

// A key for the focused control, once a closed dialog has handed the activation back.
void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    KeyToFocus(key, modifiers);
}

// Tab from Close, the stop before the board.
void FocusBoard() {
    Form1->BitBtn3->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Tab);
}

// The arrows that take the cursor to cell k.
void CursorTo(int k) {
    for (int row = (Form1->CursorCell() - 1) / 3; row != (k - 1) / 3;
         row += row < (k - 1) / 3 ? 1 : -1) {
        Key(row < (k - 1) / 3 ? Qt::Key_Down : Qt::Key_Up);
    }
    for (int column = (Form1->CursorCell() - 1) % 3; column != (k - 1) % 3;
         column += column < (k - 1) % 3 ? 1 : -1) {
        Key(column < (k - 1) % 3 ? Qt::Key_Right : Qt::Key_Left);
    }
}

enum class Input { Mouse, Digits, Keypad, CursorSpace, CursorEnter };

// Plays cell k the given way; the focus stays where it is for the digits.
void Play(Input input, int k) {
    switch (input) {
    case Input::Mouse:
        ClickCell(k);
        break;
    case Input::Digits:
        Key(Qt::Key_0 + k);
        break;
    case Input::Keypad:
        Key(Qt::Key_0 + k, Qt::KeypadModifier);
        break;
    case Input::CursorSpace:
    case Input::CursorEnter:
        CursorTo(k);
        QCOMPARE(Focus(), CellButton(k));
        Key(input == Input::CursorSpace ? Qt::Key_Space : Qt::Key_Return);
        break;
    }
}

QAccessibleInterface* Accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

class KeyboardTest : public QObject, WindowsCase {
    Q_OBJECT

  private slots:
    void init() { Open(); }
    void cleanup() { CloseExpectingNoStrays(); }

    void arrowsMoveTheCursor_data() {
        QTest::addColumn<QString>("keys"); // l r u d
        QTest::addColumn<int>("cell");
        QTest::newRow("starts top left") << "" << 1;
        QTest::newRow("right") << "r" << 2;
        QTest::newRow("stops at the right edge") << "rrrr" << 3;
        QTest::newRow("stops at the top and left edges") << "ul" << 1;
        QTest::newRow("down to the bottom row") << "ddd" << 7;
        QTest::newRow("round the centre") << "drur" << 3;
        QTest::newRow("bottom right") << "rdrd" << 9;
    }
    void arrowsMoveTheCursor() {
        QFETCH(QString, keys);
        QFETCH(int, cell);
        FocusBoard();
        const QString before = Board();
        for (QChar c : keys) {
            Key(c == 'l'   ? Qt::Key_Left
                : c == 'r' ? Qt::Key_Right
                : c == 'u' ? Qt::Key_Up
                           : Qt::Key_Down);
        }
        QCOMPARE(Form1->CursorCell(), cell);
        QCOMPARE(Focus(), CellButton(cell));
        QCOMPARE(Board(), before); // moving plays nothing
        // The board stays one Tab stop, and Tab comes back to the cursor's cell.
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(bool(CellButton(k)->focusPolicy() & Qt::TabFocus), k == cell);
        }
        Key(Qt::Key_Tab);
        QCOMPARE(Focus(), Form1->BitBtn1);
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Focus(), CellButton(cell));
    }

    // The focus frame is drawn on the cursor's cell only while the board has the focus.
    void focusFrameOnlyWhileTheBoardHasTheFocus() {
        const QImage plain = Form1->GroupBox2->grab().toImage();
        ClickCell(5);
        Settings1Click(); // a new game: the click's mark goes again
        QCOMPARE(Form1->GroupBox2->grab().toImage(), plain);
        FocusBoard();
        const QImage framed = Form1->GroupBox2->grab().toImage();
        QVERIFY(framed != plain);
        // Only the first cell changed.
        const QRect first = CellButton(1)->geometry();
        for (int y = 0; y < plain.height(); y += 2) {
            for (int x = 0; x < plain.width(); x += 2) {
                if (!first.contains(x, y)) {
                    QCOMPARE(framed.pixel(x, y), plain.pixel(x, y));
                }
            }
        }
        Key(Qt::Key_Tab);
        QCOMPARE(Form1->GroupBox2->grab().toImage(), plain);
    }

    // A whole game played by keys goes exactly as the same game played by clicks, refusals
    // (a taken cell, a game that is over) included; the message closes with Enter on OK.
    void keysPlayAsClicksDo_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("figureOne");
        QTest::addColumn<int>("input");
        QTest::addColumn<QString>("cells");
        // Cell 5 twice: the second is a taken cell; the cells after the end find it over.
        const QString cells = QStringLiteral("5519372468");
        QTest::newRow("easiest, digits") << 0 << 0 << 0 << int(Input::Digits) << cells;
        QTest::newRow("normal, keypad") << 0 << 1 << 0 << int(Input::Keypad) << cells;
        QTest::newRow("strongest, cursor and Space")
            << 0 << 2 << 0 << int(Input::CursorSpace) << cells;
        QTest::newRow("strongest on crosses, digits")
            << 0 << 2 << 1 << int(Input::Digits) << QStringLiteral("1234567899");
        QTest::newRow("two persons, cursor and Enter")
            << 1 << 1 << 0 << int(Input::CursorEnter) << cells;
        QTest::newRow("two persons, a win, digits")
            << 1 << 1 << 1 << int(Input::Digits) << QStringLiteral("142536789");
    }
    void keysPlayAsClicksDo() {
        QFETCH(int, mode);
        QFETCH(int, level);
        QFETCH(int, figureOne);
        QFETCH(int, input);
        QFETCH(QString, cells);
        const QStringList byKeys = Trace(mode, level, figureOne, Input(input), cells);
        windows_.reset();
        windows_ = std::make_unique<Windows>(); // the same clock and seed again
        const QStringList byClicks = Trace(mode, level, figureOne, Input::Mouse, cells);
        QCOMPARE(byKeys, byClicks);
        QVERIFY2(byKeys.filter(QStringLiteral("won!")).size() +
                         byKeys.filter(QStringLiteral("Draw!")).size() ==
                     1,
                 qPrintable(byKeys.join('\n')));
        QVERIFY(!byKeys.filter(QStringLiteral("refused")).isEmpty());
    }

    // In ordinary play the computer answers within the person's move; should its turn ever
    // be pending, a key is refused as a click is.
    void keysRefusedOnTheComputersTurn_data() {
        QTest::addColumn<int>("input");
        QTest::newRow("mouse") << int(Input::Mouse);
        QTest::newRow("digit") << int(Input::Digits);
        QTest::newRow("keypad") << int(Input::Keypad);
        QTest::newRow("cursor and Space") << int(Input::CursorSpace);
        QTest::newRow("cursor and Enter") << int(Input::CursorEnter);
    }
    void keysRefusedOnTheComputersTurn() {
        QFETCH(int, input);
        SetGame(0, 1, 0);
        Form1->engine().State.Turn = 1;
        FocusBoard();
        Play(Input(input), 5);
        QCOMPARE(Board(), QStringLiteral(".../.../..."));
        QCOMPARE(int(Form1->engine().State.MoveNo), 1); // a new game's count
    }

    // A key held down is one click: its repeats neither play again nor close the message
    // that its first press brought up.
    void heldKeyIsOneClick_data() {
        QTest::addColumn<int>("input");
        QTest::newRow("digit") << int(Input::Digits);
        QTest::newRow("cursor and Enter") << int(Input::CursorEnter);
        QTest::newRow("cursor and Space") << int(Input::CursorSpace);
    }
    void heldKeyIsOneClick() {
        QFETCH(int, input);
        SetGame(1, 1, 0);
        FocusBoard();
        for (int k : {1, 4, 2}) {
            Play(Input(input), k);
        }
        auto key = [input](int k) {
            return Input(input) == Input::Digits        ? Qt::Key_0 + k
                   : Input(input) == Input::CursorEnter ? Qt::Key_Return
                                                        : Qt::Key_Space;
        };
        auto repeat = [](int k) {
            QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier, QString(), true);
            QWidget* focus = Focus();
            QVERIFY(focus != nullptr);
            QApplication::sendEvent(focus, &press);
        };
        if (Input(input) != Input::Digits) {
            CursorTo(5);
        }
        repeat(key(5));
        QCOMPARE(Board(), QStringLiteral("xx./o../..."));
        Play(Input(input), 5);
        bool stayedUp = false;
        auto answered = Answer([&](QDialog* d) {
            for (int i = 0; i < 3; ++i) {
                repeat(key(3));
            }
            stayedUp = d->isVisible();
            PressOk(d);
        });
        Play(Input(input), 3);
        QVERIFY(*answered == Form3);
        QVERIFY(stayedUp);
    }

    // While a dialog or the help window is up, the keys that play do nothing; with nothing
    // up the same keys play (the first row), so the check can fail.
    void keysDoNothingWhileADialogIsUp_data() {
        QTest::addColumn<QString>("up");
        QTest::newRow("nothing") << "";
        QTest::newRow("Settings") << "Form4";
        QTest::newRow("About") << "Form2";
        QTest::newRow("help window") << "HelpViewer";
    }
    void keysDoNothingWhileADialogIsUp() {
        QFETCH(QString, up);
        SetGame(1, 1, 0);
        FocusBoard();
        // Sent to the main window, as a key would be that reached it, and to the focus.
        auto keys = [] {
            QWindow* main = Form1->windowHandle();
            for (int key : {Qt::Key_5, Qt::Key_Space, Qt::Key_Return, Qt::Key_Right}) {
                QTest::keyClick(main, static_cast<Qt::Key>(key));
            }
            QTest::keyClick(main, Qt::Key_9, Qt::KeypadModifier);
            KeyToFocus(Qt::Key_7);
        };
        if (up.isEmpty()) {
            keys();
            // 5, then 1 by Space (Enter finds it taken), the cursor to 2, then 9 and 7.
            QCOMPARE(Board(), QStringLiteral("o../.x./o.x"));
            return;
        }
        if (up == "HelpViewer") {
            // Not modal: the keys go to the viewer, the active window.
            HelpViewer& viewer = HelpViewer::Instance();
            viewer.ShowTopic(30);
            QVERIFY(QTest::qWaitForWindowActive(&viewer));
            for (int key : {Qt::Key_5, Qt::Key_Space, Qt::Key_Return, Qt::Key_Right}) {
                QTest::keyClick(viewer.windowHandle(), static_cast<Qt::Key>(key));
            }
            QTest::keyClick(viewer.windowHandle(), Qt::Key_9, Qt::KeypadModifier);
            viewer.hide();
        } else {
            auto answered = Answer([&](QDialog* d) {
                keys();
                d->reject();
            });
            if (up == "Form4") {
                Form1->Settings2->trigger();
            } else {
                Form1->About1->trigger();
            }
            QVERIFY(*answered != nullptr);
            QCOMPARE((*answered)->objectName(), up);
        }
        QCOMPARE(Board(), QStringLiteral(".../.../..."));
        QCOMPARE(int(Form1->engine().State.MoveNo), 1);
        QCOMPARE(Form1->CursorCell(), 1);
    }

    // A key that types a digit plays it, with the Shift a layout may need for it; a key of the
    // digit row plays by its place (X key codes 10 to 18, as xcb and Wayland's keymaps give
    // them), whatever the layout puts on it; Ctrl, Alt and Meta make any key a shortcut. The
    // same with the focus on the board, where the cursor's cell sees the keys first.
    void digitKeysOnEveryLayout_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code"); // the native scan code
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cell"); // 0: plays nothing
        const int shift = Qt::ShiftModifier;
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("US 5") << int(Qt::Key_5) << none << 14 << "5" << 5;
        QTest::newRow("US Shift+1 types !") << int(Qt::Key_Exclam) << shift << 10 << "!" << 1;
        QTest::newRow("French & (the 1 key)") << int(Qt::Key_Ampersand) << none << 10 << "&" << 1;
        QTest::newRow("French Shift+& types 1") << int(Qt::Key_1) << shift << 10 << "1" << 1;
        QTest::newRow("French é (the 2 key)") << int(Qt::Key_Eacute) << none << 11 << "é" << 2;
        QTest::newRow("French ç (the 9 key)") << int(Qt::Key_Ccedilla) << none << 18 << "ç" << 9;
        QTest::newRow("Czech + (the 1 key)") << int(Qt::Key_Plus) << none << 10 << "+" << 1;
        QTest::newRow("Czech ě (the 2 key)") << 0x11A << none << 11 << "ě" << 2;
        QTest::newRow("Czech Shift+ý types 7") << int(Qt::Key_7) << shift << 16 << "7" << 7;
        QTest::newRow("Lithuanian ą (the 1 key)") << 0x104 << none << 10 << "ą" << 1;
        QTest::newRow("a digit typed on another key wins over the place")
            << int(Qt::Key_7) << shift << 11 << "7" << 7;
        QTest::newRow("keypad 9, NumLock on") << int(Qt::Key_9) << keypad << 81 << "9" << 9;
        QTest::newRow("keypad Page Up, NumLock off")
            << int(Qt::Key_PageUp) << keypad << 81 << "" << 0;
        QTest::newRow("0, the key after 9") << int(Qt::Key_0) << none << 19 << "0" << 0;
        QTest::newRow("French à (the 0 key)") << int(Qt::Key_Agrave) << none << 19 << "à" << 0;
        QTest::newRow("the key before 1") << int(Qt::Key_QuoteLeft) << none << 49 << "`" << 0;
        QTest::newRow("a letter") << int(Qt::Key_Q) << none << 24 << "q" << 0;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << int(Qt::ControlModifier) << 10 << "" << 0;
        QTest::newRow("Alt+& (French)")
            << int(Qt::Key_Ampersand) << int(Qt::AltModifier) << 10 << "" << 0;
        QTest::newRow("Ctrl+Shift+& (French)")
            << int(Qt::Key_1) << int(Qt::ControlModifier | Qt::ShiftModifier) << 10 << "" << 0;
        QTest::newRow("Meta+5") << int(Qt::Key_5) << int(Qt::MetaModifier) << 14 << "" << 0;
        QTest::newRow("Alt+keypad 5")
            << int(Qt::Key_5) << int(Qt::AltModifier | Qt::KeypadModifier) << 84 << "" << 0;
    }
    void digitKeysOnEveryLayout() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        QFETCH(QString, text);
        QFETCH(int, cell);
        SetGame(1, 1, 0);
        QString expected = QStringLiteral(".../.../...");
        if (cell != 0) {
            expected[cell - 1 + (cell - 1) / 3] = u'x';
        }
        for (const bool onBoard : {false, true}) {
            Settings1Click();
            if (onBoard) {
                FocusBoard();
            } else {
                Form1->BitBtn2->setFocus(Qt::TabFocusReason);
            }
            QWidget* focus = Focus();
            QVERIFY(focus != nullptr);
            const auto mods = Qt::KeyboardModifiers(modifiers);
            QKeyEvent press(QEvent::KeyPress, key, mods, quint32(code), 0, 0, text);
            QKeyEvent release(QEvent::KeyRelease, key, mods, quint32(code), 0, 0, text);
            QApplication::sendEvent(focus, &press);
            QApplication::sendEvent(focus, &release);
            QCOMPARE(Board(), expected);
            QCOMPARE(Focus(), focus);
        }
    }

    // Enter and keypad Enter press the focused push button at once, as Space does, in the main
    // window and the dialogs; a held Enter is one press, and in a name field Enter is still OK's.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("button"); // the window, then the button's name
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        const int enter = Qt::Key_Return;
        const int keypad = Qt::Key_Enter;
        QTest::newRow("New game") << "main/BitBtn2" << enter << "new game";
        QTest::newRow("New game, keypad Enter") << "main/BitBtn2" << keypad << "new game";
        QTest::newRow("Help") << "main/BitBtn1" << enter << "help 30";
        QTest::newRow("Close") << "main/BitBtn3" << enter << "closed";
        QTest::newRow("Close, keypad Enter") << "main/BitBtn3" << keypad << "closed";
        QTest::newRow("Settings, Help") << "Settings/BitBtn3" << enter << "help 15";
        QTest::newRow("Settings, Cancel") << "Settings/BitBtn2" << keypad << "rejected";
        QTest::newRow("Settings, OK") << "Settings/BitBtn1" << enter << "accepted";
        QTest::newRow("Settings, a name field: the default button")
            << "Settings/Edit1" << enter << "accepted";
        QTest::newRow("About, OK") << "About/BitBtn1" << keypad << "accepted";
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(QString, result);
        const QString window = button.section(u'/', 0, 0);
        const QString name = button.section(u'/', 1);
        SetGame(1, 1, 0);
        ClickCell(5);
        auto press = [&](QWidget* target) {
            target->setFocus(Qt::TabFocusReason);
            QWidget* focus = Focus();
            QVERIFY(focus == target);
            const auto mods = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
            if (qobject_cast<QPushButton*>(focus) != nullptr) {
                QKeyEvent held(QEvent::KeyPress, key, mods, QString(), true);
                QApplication::sendEvent(focus, &held); // a repeat alone presses nothing
                QVERIFY(focus->isVisible());
            }
            QTest::keyClick(focus, static_cast<Qt::Key>(key), mods);
        };
        QString seen;
        if (window == "main") {
            press(Form1->findChild<QWidget*>(name));
            seen = Board() == ".../.../..." ? QStringLiteral("new game")
                   : !Form1->isVisible()    ? QStringLiteral("closed")
                   : HelpViewer::Instance().isVisible()
                       ? QStringLiteral("help %1").arg(HelpViewer::Instance().CurrentContext())
                       : QStringLiteral("nothing");
        } else {
            int code = -1;
            auto answered = Answer([&](QDialog* d) {
                guard_->stop(); // the wait below is ours, the dialog no stray
                press(d->findChild<QWidget*>(name));
                if (d->isVisible() && HelpViewer::Instance().isVisible()) {
                    seen = QStringLiteral("help %1").arg(HelpViewer::Instance().CurrentContext());
                    d->reject();
                }
                guard_->start();
            });
            QDialog* dialog = window == "Settings" ? static_cast<QDialog*>(Form4) : Form2;
            connect(dialog, &QDialog::finished, this, [&code](int r) { code = r; });
            dialog->open();
            QTRY_VERIFY(*answered != nullptr);
            QTRY_VERIFY(!dialog->isVisible());
            disconnect(dialog, &QDialog::finished, this, nullptr);
            if (seen.isEmpty()) {
                seen = code == QDialog::Accepted ? QStringLiteral("accepted")
                                                 : QStringLiteral("rejected");
            }
        }
        QCOMPARE(seen, result);
    }

    // F1 and the buttons' mnemonics act at once, within the key's press, and the button is
    // drawn pressed for a moment after; a held shortcut key is one press.
    void shortcutsActAtOnce_data() {
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("result");
        const int alt = Qt::AltModifier;
        QTest::newRow("F1, Help") << "main" << int(Qt::Key_F1) << 0 << "help 30";
        QTest::newRow("Alt+E, New game") << "main" << int(Qt::Key_E) << alt << "new game";
        QTest::newRow("Alt+C, Close") << "main" << int(Qt::Key_C) << alt << "closed";
        QTest::newRow("Settings, F1") << "Settings" << int(Qt::Key_F1) << 0 << "help 15";
        QTest::newRow("Settings, Alt+H") << "Settings" << int(Qt::Key_H) << alt << "help 15";
    }
    void shortcutsActAtOnce() {
        QFETCH(QString, where);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, result);
        SetGame(1, 1, 0);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        auto state = [] {
            return Board() == ".../.../..." ? QStringLiteral("new game")
                   : !Form1->isVisible()    ? QStringLiteral("closed")
                   : HelpViewer::Instance().isVisible()
                       ? QStringLiteral("help %1").arg(HelpViewer::Instance().CurrentContext())
                       : QStringLiteral("nothing");
        };
        QString seen;
        QString afterRepeat;
        bool drawnPressed = false;
        auto strike = [&](QWidget* window, QAbstractButton* button) {
            QTest::keyClick(window, static_cast<Qt::Key>(key), mods);
            seen = state(); // no waiting: the action has run
            drawnPressed = button->isDown() || !button->isVisible();
            if (button->isVisible()) {
                QTRY_VERIFY(!button->isDown());
            }
            // Back as before, then the key's repeats, as a held key sends them: no press.
            HelpViewer::Instance().hide();
            window->show();
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            if (Board() == ".../.../...") {
                ClickCell(5);
            }
            const QString before = state();
            for (int i = 0; i < 3; ++i) {
                qt_sendShortcutOverrideEvent(window->windowHandle(), 0, key, mods, QString(), true);
            }
            afterRepeat = state() == before ? QStringLiteral("nothing") : state();
        };
        ClickCell(5);
        if (where == "main") {
            Form1->BitBtn2->setFocus(Qt::TabFocusReason);
            QVERIFY(Focus() == Form1->BitBtn2);
            QAbstractButton* button = key == Qt::Key_F1  ? Form1->BitBtn1
                                      : key == Qt::Key_E ? Form1->BitBtn2
                                                         : Form1->BitBtn3;
            strike(Form1, button);
        } else {
            auto answered = Answer([&](QDialog* d) {
                guard_->stop();
                strike(d, static_cast<TForm4*>(d)->BitBtn3);
                guard_->start();
                d->reject();
            });
            Form1->Settings2->trigger();
            QVERIFY(*answered == Form4);
        }
        QCOMPARE(afterRepeat, QStringLiteral("nothing"));
        QCOMPARE(seen, result);
        QVERIFY(drawnPressed);
    }

    // One Alt+H opens the Help menu; F1 is the Help button's, the help at the game's topic.
    void altHOpensTheHelpMenuAndF1TheHelp() {
        Form1->BitBtn2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(Form1->windowHandle(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(Form1->Help1->isVisible());
        QVERIFY(!HelpViewer::Instance().isVisible());
        QVERIFY(!Form1->BitBtn1->hasFocus()); // the button did not take it first
        Form1->Help1->close();
        QTRY_VERIFY(!Form1->Help1->isVisible());
        Form1->BitBtn2->setFocus(Qt::TabFocusReason);
        Key(Qt::Key_F1);
        QTRY_VERIFY(HelpViewer::Instance().isVisible());
        QCOMPARE(HelpViewer::Instance().CurrentContext(), 30);
        QCOMPARE(Form1->BitBtn1->text(), QStringLiteral("&Help")); // drawn as designed
    }

    // Escape, or the window manager's close, only hides the help: the next F1 shows the same
    // native window again instead of making one anew (with every size of the window icon).
    void closedHelpKeepsItsWindow() {
        HelpViewer& viewer = HelpViewer::Instance();
        Key(Qt::Key_F1);
        QVERIFY(QTest::qWaitForWindowActive(&viewer));
        const QPlatformWindow* native = viewer.windowHandle()->handle();
        QVERIFY(native != nullptr);
        QTest::keyClick(viewer.windowHandle(), Qt::Key_Escape);
        QTRY_VERIFY(!viewer.isVisible());
        QVERIFY(viewer.windowHandle()->close() == false); // as a window manager asks
        QVERIFY(!viewer.isVisible());
        QCOMPARE(viewer.windowHandle()->handle(), native);
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        Key(Qt::Key_F1);
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.windowHandle()->handle(), native);
        QCOMPARE(viewer.CurrentContext(), 30);
    }

    void f1InSettingsOpensItsTopic() {
        bool shown = false;
        auto answered = Answer([this, &shown](QDialog* d) {
            guard_->stop(); // the wait below is ours, the dialog no stray
            Key(Qt::Key_F1);
            shown = QTest::qWaitFor([] { return HelpViewer::Instance().isVisible(); });
            guard_->start();
            static_cast<TForm4*>(d)->BitBtn2->click();
        });
        Form1->Settings2->trigger();
        QVERIFY(*answered == Form4);
        QVERIFY(shown);
        QCOMPARE(HelpViewer::Instance().CurrentContext(), 15);
    }

    // Tab into a radio group lands on its checked item, so a stray Space changes nothing.
    void tabIntoARadioGroupLandsOnItsCheckedItem_data() {
        QTest::addColumn<QString>("check"); // the item checked first
        QTest::addColumn<QString>("from");
        QTest::addColumn<bool>("back");
        QTest::addColumn<QString>("lands");
        QTest::newRow("Level at Normal") << ""
                                         << "RadioButton1" << false << "Level/1";
        QTest::newRow("Level at Strongest") << "Level/2"
                                            << "RadioButton1" << false << "Level/2";
        QTest::newRow("back into Level at Easiest") << "Level/0"
                                                    << "Move/0" << true << "Level/0";
        QTest::newRow("Move at Player2") << "Move/1"
                                         << "Level/1" << false << "Move/1";
        QTest::newRow("back into Move from OK") << "Move/1"
                                                << "BitBtn1" << true << "Move/1";
        QTest::newRow("figures at Zeroes") << "RadioButton9"
                                           << "Edit1" << false << "RadioButton9";
        QTest::newRow("opponent at Human") << "RadioButton2"
                                           << "RadioButton8" << false << "RadioButton2";
    }
    void tabIntoARadioGroupLandsOnItsCheckedItem() {
        QFETCH(QString, check);
        QFETCH(QString, from);
        QFETCH(bool, back);
        QFETCH(QString, lands);
        QWidget* landed = nullptr;
        QWidget* expected = nullptr;
        int levelBefore = -1;
        int levelAfter = -1;
        auto answered = Answer([&](QDialog* d) {
            auto& form = static_cast<TForm4&>(*d);
            auto control = [&form](const QString& name) -> QWidget* {
                if (name.contains('/')) {
                    const QStringList parts = name.split('/');
                    auto* group = form.findChild<RadioGroup*>(parts[0]);
                    return group->item(parts[1].toInt());
                }
                return form.findChild<QWidget*>(name);
            };
            // Checked as start-up and Cancel check them, without the focus ever there.
            if (!check.isEmpty()) {
                static_cast<QRadioButton*>(control(check))->setChecked(true);
            }
            control(from)->setFocus(Qt::TabFocusReason);
            Key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            landed = Focus();
            expected = control(lands);
            levelBefore = form.Level->itemIndex();
            Key(Qt::Key_Space);
            levelAfter = form.Level->itemIndex();
            form.BitBtn2->click();
        });
        Form1->Settings2->trigger();
        QVERIFY(*answered == Form4);
        QCOMPARE(landed, expected);
        QCOMPARE(levelAfter, levelBefore);
    }

    // Each of the four arrows moves the choice within its Settings group, the one before or
    // after it, round from end to end (mirrored left and right in a right-to-left window); on
    // the push buttons it moves only the focus, up and down their column. The choices are
    // figures, opponent, level and move, one digit each.
    void arrowsMoveWithinASettingsGroup_data() {
        QTest::addColumn<QString>("from"); // checked first, then given the focus
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<QString>("lands");
        QTest::addColumn<QString>("choices");
        const int left = Qt::Key_Left;
        const int right = Qt::Key_Right;
        const int up = Qt::Key_Up;
        const int down = Qt::Key_Down;
        QTest::newRow("figures, Right") << "RadioButton8" << right << false << "RadioButton9"
                                        << "1010";
        QTest::newRow("figures, Down") << "RadioButton8" << down << false << "RadioButton9"
                                       << "1010";
        QTest::newRow("figures, Up round to the last")
            << "RadioButton8" << up << false << "RadioButton9"
            << "1010";
        QTest::newRow("figures, Left back") << "RadioButton9" << left << false << "RadioButton8"
                                            << "0010";
        QTest::newRow("opponent, Down to Human")
            << "RadioButton1" << down << false << "RadioButton2"
            << "0110";
        QTest::newRow("opponent, Up back to Computer")
            << "RadioButton2" << up << false << "RadioButton1"
            << "0010";
        QTest::newRow("level, Right") << "Level/1" << right << false << "Level/2"
                                      << "0020";
        QTest::newRow("level, Left") << "Level/1" << left << false << "Level/0"
                                     << "0000";
        QTest::newRow("level, Down round to the first") << "Level/2" << down << false << "Level/0"
                                                        << "0000";
        QTest::newRow("level, Up round to the last") << "Level/0" << up << false << "Level/2"
                                                     << "0020";
        QTest::newRow("move, Right") << "Move/0" << right << false << "Move/1"
                                     << "0011";
        QTest::newRow("move, Left round to the last") << "Move/0" << left << false << "Move/1"
                                                      << "0011";
        QTest::newRow("right to left, level, Left is the next")
            << "Level/1" << left << true << "Level/2"
            << "0020";
        QTest::newRow("right to left, figures, Right is the one before")
            << "RadioButton9" << right << true << "RadioButton8"
            << "0010";
        QTest::newRow("Cancel, Down to OK") << "BitBtn2" << down << false << "BitBtn1"
                                            << "0010";
        QTest::newRow("Cancel, Up to Help") << "BitBtn2" << up << false << "BitBtn3"
                                            << "0010";
        QTest::newRow("OK, Right round to Help") << "BitBtn1" << right << false << "BitBtn3"
                                                 << "0010";
        QTest::newRow("a name field keeps its arrows") << "Edit1" << left << false << "Edit1"
                                                       << "0010";
    }
    void arrowsMoveWithinASettingsGroup() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(bool, mirrored);
        QFETCH(QString, lands);
        QFETCH(QString, choices);
        QWidget* landed = nullptr;
        QWidget* expected = nullptr;
        QString chosen;
        bool nameOpen = false;
        auto answered = Answer([&](QDialog* d) {
            auto& form = static_cast<TForm4&>(*d);
            auto control = [&form](const QString& name) -> QWidget* {
                if (name.contains('/')) {
                    const QStringList parts = name.split('/');
                    return form.findChild<RadioGroup*>(parts[0])->item(parts[1].toInt());
                }
                return form.findChild<QWidget*>(name);
            };
            if (mirrored) {
                form.setLayoutDirection(Qt::RightToLeft);
            }
            if (auto* radio = qobject_cast<QRadioButton*>(control(from))) {
                radio->click();
            }
            control(from)->setFocus(Qt::TabFocusReason);
            Key(key);
            landed = Focus();
            expected = control(lands);
            chosen = QString::number(form.RadioButton8->isChecked() ? 0 : 1) +
                     QString::number(form.RadioButton1->isChecked() ? 0 : 1) +
                     QString::number(form.Level->itemIndex()) +
                     QString::number(form.Move->itemIndex());
            nameOpen = form.Edit2->isEnabled();
            form.BitBtn2->click();
        });
        Form1->Settings2->trigger();
        QVERIFY(*answered == Form4);
        QCOMPARE(landed, expected);
        QCOMPARE(chosen, choices);
        QCOMPARE(nameOpen, choices[1] == '1'); // the opponent's handlers ran
    }

    // The mail link fires on a left release over it, or Enter or Space while it has the
    // focus, which only Tab gives it; its focus frame shows only then.
    void mailLink_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("opens");
        QTest::newRow("click") << "click" << true;
        QTest::newRow("pressed over it, released elsewhere") << "drag off" << false;
        QTest::newRow("right click") << "right" << false;
        QTest::newRow("Tab, then Enter") << "enter" << true;
        QTest::newRow("Tab, then Space") << "space" << true;
        QTest::newRow("Tab, then keypad Enter") << "keypad enter" << true;
        QTest::newRow("Tab, then a letter") << "letter" << false;
    }
    void mailLink() {
        QFETCH(QString, how);
        QFETCH(bool, opens);
        bool focusedByClick = true;
        bool focusedByTab = false;
        bool framedOnlyWithFocus = false;
        bool stayedOpen = false;
        auto answered = Answer([&](QDialog* d) {
            auto* label = d->findChild<QLabel*>(QStringLiteral("Label7"));
            const QImage plain = label->grab().toImage();
            const QPoint inside = label->rect().center();
            if (how == "click" || how == "right") {
                QTest::mouseClick(label, how == "click" ? Qt::LeftButton : Qt::RightButton, {},
                                  inside);
                focusedByClick = label->hasFocus();
            } else if (how == "drag off") {
                QTest::mousePress(label, Qt::LeftButton, {}, inside);
                QTest::mouseRelease(label, Qt::LeftButton, {},
                                    QPoint(label->width() + 20, inside.y()));
                focusedByClick = label->hasFocus();
            } else {
                focusedByClick = false;
                Key(Qt::Key_Tab);
                focusedByTab = label->hasFocus();
                framedOnlyWithFocus = label->grab().toImage() != plain;
                const int key = how == "enter"    ? Qt::Key_Return
                                : how == "space"  ? Qt::Key_Space
                                : how == "letter" ? Qt::Key_M
                                                  : Qt::Key_Enter;
                Key(key, how == "keypad enter" ? Qt::KeypadModifier : Qt::NoModifier);
                Key(Qt::Key_Tab);
                framedOnlyWithFocus = framedOnlyWithFocus && label->grab().toImage() == plain;
            }
            stayedOpen = d->isVisible();
            PressOk(d);
        });
        Form1->About1->trigger();
        QVERIFY(*answered == Form2);
        QVERIFY(stayedOpen);
        QVERIFY(!focusedByClick);
        if (how == "enter" || how == "space" || how == "keypad enter" || how == "letter") {
            QVERIFY(focusedByTab);
            QVERIFY(framedOnlyWithFocus);
        }
        QCOMPARE(windows_->opened.size(), std::size_t(opens ? 1 : 0));
    }

    // Through Qt's accessibility: the messages are alerts named by their title, their text
    // on a label inside, with OK focused; the help viewer is a window, the Settings groups and
    // edits have their names.
    void messagesAreAlertsNamedByTheirText_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("text");
        QTest::newRow("winner") << "14253"
                                << "Anna has won!";
        QTest::newRow("draw") << "123546879"
                              << "Draw!";
    }
    void messagesAreAlertsNamedByTheirText() {
        QFETCH(QString, cells);
        QFETCH(QString, text);
        SetGame(1, 1, 0);
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        QString panel;
        QWidget* focus = nullptr;
        QWidget* ok = nullptr;
        auto answered = Answer([&](QDialog* d) {
            role = Accessible(d)->role();
            name = Accessible(d)->text(QAccessible::Name);
            auto* message = d->findChild<BevelPanel*>();
            panel = Accessible(message)->role() == QAccessible::StaticText
                        ? Accessible(message)->text(QAccessible::Name)
                        : QString();
            focus = Focus();
            ok = d->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
            Key(Qt::Key_Return);
        });
        for (QChar c : cells) {
            Key(Qt::Key_0 + c.digitValue());
        }
        QVERIFY(*answered != nullptr);
        QCOMPARE(role, QAccessible::AlertMessage);
        QCOMPARE(name, QStringLiteral("Information"));
        QCOMPARE(panel, text);
        QCOMPARE(focus, ok);
        QCOMPARE((*answered)->windowTitle(), QStringLiteral("Information")); // as designed
    }

    void windowsAndControlsHaveTheirRolesAndNames() {
        HelpViewer& viewer = HelpViewer::Instance();
        QCOMPARE(Accessible(&viewer)->role(), QAccessible::Window);
        QCOMPARE(Accessible(&viewer)->text(QAccessible::Name), QStringLiteral("Gridora Help"));
        QCOMPARE(Accessible(Form4)->role(), QAccessible::Dialog);
        // The About box is read out as it opens, its texts in its description: its labels
        // are labelled by the box round them, and a reader passes labelled labels over.
        QCOMPARE(Accessible(Form2)->role(), QAccessible::AlertMessage);
        QCOMPARE(Accessible(Form2)->text(QAccessible::Name), QStringLiteral("About \"Gridora\""));
        const QString about = Accessible(Form2)->text(QAccessible::Description);
        for (QLabel* label : {Form2->Label5, Form2->Label1, Form2->Label3, Form2->Label4,
                              Form2->Label6, Form2->Label7}) {
            QVERIFY2(about.contains(label->text()), qPrintable(about));
        }
        // Each radio pair is labelled first by its own group, not by the player's box.
        const std::pair<QWidget*, const char*> grouped[] = {
            {Form4->RadioButton8, "Figures"},
            {Form4->RadioButton9, "Figures"},
            {Form4->RadioButton1, "Opponent"},
            {Form4->RadioButton2, "Opponent"},
        };
        for (const auto& [button, group] : grouped) {
            const auto labels = Accessible(button)->relations(QAccessible::Label);
            QVERIFY(!labels.isEmpty());
            QCOMPARE(labels.first().first->text(QAccessible::Name), QString::fromUtf8(group));
        }
        const std::pair<QWidget*, const char*> named[] = {
            {Form4->Player1, "Player 1"},
            {Form4->RadioGroup3, "Figures"},
            {Form4->RadioButton8, "Crosses"},
            {Form4->RadioButton9, "Zeroes"},
            {Form4->Player2, "Player 2"},
            {Form4->RadioGroup1, "Opponent"},
            {Form4->RadioButton1, "Computer"},
            {Form4->RadioButton2, "Human"},
            {Form4->Edit1, "Name:"},
            {Form4->Edit2, "Name:"},
            {Form4->Level, "Level"},
            {Form4->Level->item(0), "Easiest"},
            {Form4->Level->item(2), "Strongest"},
            {Form4->Move, "Move"},
            {Form4->Move->item(0), "Player1"},
            {Form4->Move->item(1), "Player2"},
        };
        for (const auto& [widget, name] : named) {
            QCOMPARE(Accessible(widget)->text(QAccessible::Name), QString::fromUtf8(name));
        }
        auto* mail = Form2->Label7;
        QCOMPARE(Accessible(mail)->role(), QAccessible::Link);
        QCOMPARE(Accessible(mail)->text(QAccessible::Name), mail->text());
        QAccessibleActionInterface* action = Accessible(mail)->actionInterface();
        QVERIFY(action != nullptr);
        QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(windows_->opened.size(), std::size_t(1));
    }

    // A cell says what it holds, and a cell of the red line says so.
    void cellsDescribeTheirMark() {
        SetGame(1, 1, 0);
        auto answered = Answer([](QDialog* d) { PressOk(d); });
        for (int k : {1, 4, 2, 5, 3}) {
            Key(Qt::Key_0 + k);
        }
        QVERIFY(*answered == Form3);
        QStringList described;
        for (int k = 1; k <= 9; ++k) {
            described << Accessible(CellButton(k))->text(QAccessible::Description);
        }
        QCOMPARE(described, (QStringList{"cross, in the winning line", "cross, in the winning line",
                                         "cross, in the winning line", "zero", "zero", "empty",
                                         "empty", "empty", "empty"}));
        QCOMPARE(Accessible(CellButton(6))->text(QAccessible::Name),
                 QStringLiteral("Row 2, column 3"));
    }

  private:
    // Plays cells one input at a time; each entry is the board, the panel, and the message
    // that came up or "refused" when nothing changed.
    QStringList Trace(int mode, int level, int figureOne, Input input, const QString& cells) {
        SetGame(mode, level, figureOne);
        if (input == Input::CursorSpace || input == Input::CursorEnter) {
            FocusBoard();
        }
        QStringList trace;
        for (QChar c : cells) {
            QString message;
            auto answered = Answer([&message, input](QDialog* d) {
                message = d == Form3 ? Form3->Panel1->caption() : Form5->Panel1->caption();
                if (input == Input::Mouse) {
                    PressOk(d);
                } else {
                    Key(Qt::Key_Return); // OK has the focus
                }
            });
            const QString before = Board() + ' ' + Panel();
            Play(input, c.digitValue());
            if (*answered == nullptr) {
                delete answerers_.back().data();
                answerers_.pop_back();
            } else {
                // The offscreen platform hands the activation to no window when a dialog
                // closes; a window manager gives it back to the main window.
                Form1->activateWindow();
                if (!QTest::qWaitForWindowActive(Form1)) {
                    trace << QStringLiteral("the main window was not active again");
                }
            }
            const QString after = Board() + ' ' + Panel();
            trace << c + QStringLiteral(": ") + after + ' ' +
                         (after == before && message.isEmpty() ? QStringLiteral("refused")
                                                               : message);
        }
        return trace;
    }

    static void Settings1Click() { Form1->Settings1->trigger(); }
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::KeyboardTest)
#include "keyboard_test.moc"
