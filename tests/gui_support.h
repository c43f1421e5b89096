// Shared set-up for the window tests: all five windows with the banner and the desktop
// hand-over replaced by recorders, a way to answer a modal dialog, and the board and the
// information panel read as short strings.
#pragma once

#include "about_box.h"
#include "banner.h"
#include "forms.h"
#include "help.h"
#include "main_window.h"
#include "pictures.h"
#include "players.h"
#include "random.h"
#include "result_messages.h"
#include "settings_dialog.h"
#include "shell_launch.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <vector>

namespace gridora::test {

class BannerRecorder : public BannerComponent {
  public:
    std::int32_t Show(std::int32_t a1, std::int32_t a2, std::int32_t a3, std::int32_t window,
                      std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height,
                      std::int32_t a9, std::int32_t a10, std::int32_t a11) override {
        shows.push_back({a1, a2, a3, window, left, top, width, height, a9, a10, a11});
        return 1;
    }
    std::int32_t Close(std::int32_t a1, std::int32_t a2, std::int32_t a3) override {
        closes.push_back({a1, a2, a3});
        return 1;
    }
    std::vector<std::vector<std::int32_t>> shows;
    std::vector<std::vector<std::int32_t>> closes;
};

/// The offscreen platform says, each time, that it cannot raise a window, grab the keyboard or
/// pass size hints on; hundreds of such lines hide a failing check. Dropped on their way to the
/// test log, once the test's own message handler stands; everything else passes on.
inline void QuietOffscreenNoise() {
    static bool installed = false;
    if (installed || QGuiApplication::platformName() != QLatin1String("offscreen")) {
        return;
    }
    installed = true;
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (type == QtWarningMsg &&
                text.startsWith(QLatin1String("This plugin does not support "))) {
                return;
            }
            next(type, context, text);
        });
}

/// Creates the main window alone, as the program does; its dialogs follow its first frame.
inline void CreateMainForm() {
    Form1 = new TForm1;
}

/// Creates all five windows at once.
inline void CreateForms() {
    CreateMainForm();
    CreateDialogs(*Form1);
}

/// Deletes all five windows, so that each case starts afresh.
inline void DestroyForms() {
    delete Form1; // the dialogs are its children
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
}

/// All five windows, the main one shown and active; the banner and desktop recorded.
class Windows {
  public:
    Windows() {
        QuietOffscreenNoise();
        GeneratorSeed = 0;
        FirstCorner = 0;
        SetClock([] { return TimeOfDay{12, 34, 56, 789}; });
        SetBannerComponent(&banner);
        SetDesktopOpener([this](const QUrl& url) { opened.push_back(url); });
        SetHelpFile(QStringLiteral("gridora.hlp"));
        CreateForms();
        Form1->show();
        Form1->activateWindow();
        if (!QTest::qWaitForWindowActive(Form1)) {
            qWarning("the main window did not become active");
        }
    }
    ~Windows() {
        if (Form1 != nullptr) {
            Form1->close();
        }
        DestroyForms();
        SetBannerComponent(nullptr);
        SetDesktopOpener({});
        SetClock({});
    }
    Windows(const Windows&) = delete;
    Windows& operator=(const Windows&) = delete;

    BannerRecorder banner;
    std::vector<QUrl> opened;
};

/// Board button k of the main window.
inline QPushButton* CellButton(int k) {
    return Form1->SpeedButtons[static_cast<std::size_t>(k)];
}

/// Clicks board button k of the main window.
inline void ClickCell(int k) {
    QTest::mouseClick(CellButton(k), Qt::LeftButton);
}

/// Clicks the board buttons named by the digits of cells, in turn.
inline void ClickCells(const QString& cells) {
    for (QChar c : cells) {
        ClickCell(c.digitValue());
    }
}

/// Each board button as the player sees it, row by row: '.' empty, 'x' cross, 'o' zero,
/// upper case for the red pictures of a winning line ("XXX/ox./o.o"). A button whose icon
/// or accessible description does not match what ShownPicture reports shows as '?'.
inline QString Board() {
    static const char marks[] = ".xoXO";
    static const char* const descriptions[] = {
        "empty", "cross", "zero", "cross, in the winning line", "zero, in the winning line"};
    QString s;
    for (int k = 1; k <= 9; ++k) {
        const Picture p = Form1->ShownPicture(k);
        const auto i = static_cast<std::size_t>(p);
        const bool consistent =
            CellButton(k)->icon().cacheKey() == MarkPicture(p).cacheKey() &&
            CellButton(k)->accessibleDescription() == QLatin1String(descriptions[i]);
        s += consistent ? QChar::fromLatin1(marks[i]) : QChar('?');
        if (k == 3 || k == 6) {
            s += '/';
        }
    }
    return s;
}

/// The four values of the information panel: crosses, zeroes, to move, level.
inline QString Panel() {
    QStringList values;
    for (std::size_t i = 4; i < 8; ++i) {
        values << Form1->Labels[i]->text();
    }
    return values.join('|');
}

/// Sets up the next game: mode 0 against the computer, 1 between two persons; the level;
/// player 1's figure (0 crosses). Player 1 is Anna, player 2 the Computer or Boris.
inline void SetGame(int mode, int level, int figureOne) {
    Game& game = Form1->engine();
    game.State.Mode = static_cast<std::uint8_t>(mode);
    game.State.Difficulty = static_cast<std::uint8_t>(level);
    PlayerOne.Figure = static_cast<std::uint8_t>(figureOne);
    PlayerTwo.Figure = static_cast<std::uint8_t>(1 - figureOne);
    PlayerOne.Name = "Anna";
    PlayerTwo.Name = mode == 0 ? "Computer" : "Boris";
    Form1->ShowInfo();
}

/// Whether a modal window is ready for input: shown, the active window and holding the
/// keyboard focus. A window is shown before it is active; on the offscreen platform its
/// activation is queued, and until it has come, keys go to the window that was active.
inline bool ReadyForInput(const QWidget* modal) {
    const QWidget* focus = QApplication::focusWidget();
    return modal != nullptr && modal->isVisible() && QApplication::activeWindow() == modal &&
           focus != nullptr && (focus == modal || modal->isAncestorOf(focus));
}

/// The widget with the keyboard focus, once one has it (five seconds at most; null if none
/// has it by then). While the activation passes from one window to another, a dialog opening
/// or closing, no widget has the focus for a moment; the offscreen platform queues it. With
/// a window given, the wait is for a focus inside it.
inline QWidget* FocusWidget(const QWidget* within = nullptr) {
    const auto inside = [within] {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr &&
               (within == nullptr || focus == within || within->isAncestorOf(focus));
    };
    return QTest::qWaitFor(inside, 5000) ? QApplication::focusWidget() : nullptr;
}

/// A key for the widget with the keyboard focus, once one has it (see FocusWidget); fails the
/// test when none gets it.
inline void KeyToFocus(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                       const QWidget* within = nullptr) {
    QWidget* focus = FocusWidget(within);
    if (focus == nullptr) {
        QTest::qFail("no widget took the keyboard focus for the key", __FILE__, __LINE__);
        return;
    }
    QTest::keyClick(focus, static_cast<Qt::Key>(key), modifiers);
}

/// Whether a modal window is shown; enough where only the mouse is used and nobody gives
/// the window the keyboard (a headless Wayland compositor).
inline bool Shown(const QWidget* modal) {
    return modal != nullptr && modal->isVisible();
}

/// How long a modal dialog may take to become ready for input, and to close once answered:
/// far above the milliseconds either takes, also in the sanitizer build on loaded cores.
/// Without the bound a dialog that never closes holds the test in its event loop until the
/// test runner's watchdog minutes later.
inline constexpr int ModalBoundMs = 20'000;

/// Ends the test program with why the dialog is stuck (why: "still open %1 s after ...",
/// %1 the bound): its windows are then in no state for the cases after it, each of which
/// would wait as long again.
[[noreturn]] inline void StuckModal(const QDialog* dialog, const char* why) {
    qFatal("the modal dialog %s is %s", qPrintable(dialog->objectName()),
           qPrintable(QString::fromLatin1(why).arg(ModalBoundMs / 1000)));
}

/// Arranges for the next modal dialog to be handed to answer once it is up and ready
/// (answer must close it). Returns a flag that tells whether a dialog came up. A dialog that
/// is not ready, or not closed by answer, within ModalBoundMs ends the test (StuckModal).
inline std::shared_ptr<QDialog*> AnswerNextModal(std::function<void(QDialog*)> answer,
                                                 bool (*ready)(const QWidget*) = ReadyForInput) {
    auto seen = std::make_shared<QDialog*>(nullptr);
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    auto up = std::make_shared<QElapsedTimer>();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, seen, answer, ready, up] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!ready(dialog)) {
            if (dialog == nullptr || !dialog->isVisible()) {
                up->invalidate();
            } else if (!up->isValid()) {
                up->start();
            } else if (up->hasExpired(ModalBoundMs)) {
                StuckModal(dialog, "not ready for input %1 s after it came up");
            }
            return;
        }
        timer->stop();
        timer->deleteLater();
        *seen = dialog;
        auto finished = std::make_shared<bool>(false);
        auto connection = std::make_shared<QMetaObject::Connection>(
            QObject::connect(dialog, &QDialog::finished, dialog, [finished] { *finished = true; }));
        QPointer<QDialog> answered = dialog;
        QTimer::singleShot(ModalBoundMs, dialog, [answered, finished, connection] {
            QObject::disconnect(*connection);
            if (!*finished && answered && answered->isVisible()) {
                StuckModal(answered, "still open %1 s after it was answered");
            }
        });
        answer(dialog);
    });
    timer->start();
    return seen;
}

/// Presses a dialog's OK button.
inline void PressOk(QDialog* d) {
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
}

/// A window test's per-case fixture: fresh windows, and a guard that closes and reports any
/// modal dialog that comes up with nobody waiting for it, rather than hanging the test.
class WindowsCase {
  public:
    void Open() {
        windows_ = std::make_unique<Windows>();
        HelpViewer::Instance().hide();
        strays_.clear();
        guard_ = new QTimer;
        guard_->setInterval(50);
        QObject::connect(guard_, &QTimer::timeout, guard_, [this] {
            for (const QPointer<QTimer>& t : answerers_) {
                if (t && t->isActive()) {
                    return;
                }
            }
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                d != nullptr && d->isVisible()) {
                strays_ << d->objectName();
                d->reject();
            }
        });
        guard_->start();
    }

    /// Ends the case; returns the dialogs that came up unasked.
    QStringList Close() {
        delete guard_;
        guard_ = nullptr;
        for (const QPointer<QTimer>& t : answerers_) {
            delete t.data();
        }
        answerers_.clear();
        windows_.reset();
        return strays_;
    }

    /// Ends the case as Close does, and fails it when a dialog came up unasked.
    void CloseExpectingNoStrays() {
        const QStringList strays = Close();
        QVERIFY2(strays.isEmpty(), qPrintable("unexpected dialogs: " + strays.join(", ")));
    }

    // AnswerNextModal parents its timer to the application; holding on to it lets Close
    // remove one whose dialog never came up, so it cannot answer a later case's dialog.
    std::shared_ptr<QDialog*> Answer(std::function<void(QDialog*)> answer) {
        auto seen = AnswerNextModal(std::move(answer));
        answerers_.emplace_back(qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly).last());
        return seen;
    }

    std::unique_ptr<Windows> windows_;
    QTimer* guard_ = nullptr;
    std::vector<QPointer<QTimer>> answerers_;
    QStringList strays_;
};

} // namespace gridora::test
