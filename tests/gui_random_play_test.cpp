// A long seeded run of random steps on the real windows: board clicks, menu commands,
// shortcuts, and settings changes made inside the dialog. Every dialog that comes up, asked
// for or not, is answered by one persistent timer in the way the run's generator picks.
// After each step the buttons, the information panel, the dialogs and the banner must agree
// with the game. GRIDORA_GUI_SEED picks another run and GRIDORA_GUI_STEPS another length; a
// failure names its seed and step so it can be replayed.
#include "engine_support.h"
#include "gridora_config.h"
#include "gui_support.h"
#include "look.h"
#include "pictures.h"
#include "random_play_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextBrowser>
#include <charconv>
#include <cstdlib>
#include <random>
#include <string_view>

namespace gridora::test {
namespace {

constexpr std::uint32_t DefaultSeed = 161803;
// Runs shorter than this skip the coverage checks at the end, since a short run may well see no
// draw or no dropped settings.
constexpr std::uint64_t DefaultSteps = 6000;

// line counts from 1 as CompletedLine returns it, with 0 for no line, while Lines is indexed from
// 0. The early return keeps 0 from becoming index -1.
bool OnLine(int line, int k) {
    if (line == 0) {
        return false;
    }
    const auto& c = Lines[static_cast<std::size_t>(line - 1)];
    return c[0] == k || c[1] == k || c[2] == k;
}

// The wording is compared exactly with each button's accessible description, so a change of text
// in the window needs the same change here.
const char* Description(Picture p) {
    switch (p) {
    case Picture::None:
        return "empty";
    case Picture::Cross:
        return "cross";
    case Picture::Zero:
        return "zero";
    case Picture::RedCross:
        return "cross, in the winning line";
    case Picture::RedZero:
        return "zero, in the winning line";
    }
    return "?";
}

// What the Settings dialog's controls hold; the game takes them over only on OK.
struct Controls {
    // These starting values must match what the dialog and the players hold at start-up: Check
    // compares both with them after the first step, before an OK has applied anything.
    QString name1 = QStringLiteral("Player1");
    QString name2 = QStringLiteral("Computer");
    bool crosses = true;  // player 1 plays crosses
    bool computer = true; // player 2 is the computer
    int level = 1;
    int move = 0;
    // The defaulted comparison covers each field, so a control added to this struct is compared as
    // soon as ReadControls fills it.
    bool operator==(const Controls&) const = default;
};

// Reads one radio button of each pair; Check tests separately that its partner shows the opposite.
Controls ReadControls(const TForm4& f) {
    return {f.Edit1->text(),
            f.Edit2->text(),
            f.RadioButton8->isChecked(),
            f.RadioButton1->isChecked(),
            f.Level->itemIndex(),
            f.Move->itemIndex()};
}

// Names are cut to 40 characters because TypeName can keep appending to them. The first arg call
// fills %1 to %4 in one pass, which leaves %5 and %6 for the two numbers.
QString Describe(const Controls& c) {
    return QStringLiteral("names \"%1\"/\"%2\", %3, %4, level %5, move %6")
        .arg(c.name1.left(40), c.name2.left(40), c.crosses ? "crosses" : "zeroes",
             c.computer ? "computer" : "human")
        .arg(c.level)
        .arg(c.move);
}

// Names typed into the dialog; "" comes from clearing a field.
const QString TypedNames[] = {
    QStringLiteral("Player1"),
    QStringLiteral("Computer"),
    QStringLiteral("Ann"),
    QString::fromUtf8("Zo\u00eb \u00c5ngstr\u00f6m"),
    QStringLiteral("Bartholomew the Undefeated"),
    QString::fromUtf8("\u674e\u96f7"),
    QString::fromUtf8("\U0001F600 smile"),
};

/// Types text into a widget one character at a time, as a keyboard or input method
/// delivers it: a character outside the Basic Multilingual Plane arrives as one event.
void Type(QWidget* w, const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A surrogate pair is sent as one two-unit string. For the emoji name, i = 0 gives n = 2,
        // and the extra step at the end of the loop body moves on to the space at index 2.
        const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString ch = text.mid(i, n);
        const char16_t u = ch[0].toUpper().unicode();
        // Qt's key codes for A to Z equal the capital letters' character codes. Other characters
        // go out as Key_unknown, and the line edit takes them from the event's text.
        const auto key = u >= u'A' && u <= u'Z' ? Qt::Key(u) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, w, key, ch, Qt::NoModifier);
        i += n - 1;
    }
}

/// Clicks a radio button on its indicator.
void ClickRadio(QRadioButton* b) {
    // A radio button reacts only around its indicator and label, so a click at the centre of a
    // wide one could miss.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, QPoint(6, b->height() / 2));
}

// The order matters: ModalNames uses the value as an index into its table of names.
enum class Modal { About, Winner, Draw, Settings };

QString ModalNames(const std::vector<Modal>& seen) {
    static const char* const names[] = {"About", "winner", "draw", "Settings"};
    QStringList list;
    for (Modal m : seen) {
        list << QString::fromLatin1(names[static_cast<int>(m)]);
    }
    return QLatin1Char('[') + list.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// Drives the windows one step at a time. Step records the game, performs one weighted random
// action and then runs Check. A dialog opened by the action holds it up in a nested event loop,
// where the timer calls Answer to inspect the dialog and queue its closing through Finish. The
// actions and Answer note what should follow in the expect, controls_, applied_ and opened_
// members, and Check compares those with the windows. The first fault of a step is the one
// reported.
class Run {
  public:
    Run(Windows& windows, std::uint32_t seed) : windows_(windows), rng_(seed) {
        // The sizes at the start are the reference for the whole run; Check lists the forms in
        // this same order.
        sizes_ = {Form1->size(), Form2->size(), Form3->size(), Form4->size(), Form5->size()};
        QObject::connect(&answerer_, &QTimer::timeout, &answerer_, [this] { Answer(); });
        // The timer repeats, so it also ticks inside the event loop of a dialog that was not asked
        // for, and such a dialog cannot stall the run.
        answerer_.setInterval(1);
        answerer_.start();
    }

    /// Takes one random step and returns what is wrong afterwards, or nothing.
    QString Step() {
        Game& game = Form1->engine();
        // A clock of its own for every step, so the easiest level's draws vary.
        const auto below = [this](std::uint32_t n) { return static_cast<int>(Below(n)); };
        // A braced list is evaluated from left to right, so the four draws come in a fixed order
        // and the same seed gives the same clock.
        const TimeOfDay t{below(24), below(60), below(60), below(1000)};
        SetClock([t] { return t; });
        // Taken before the action: Check needs the earlier state to tell a move that should count
        // from one that should be refused.
        wasState_ = game.State;
        wasBoard_ = game.Board;
        seen_.clear();
        expectSeen_.clear();
        expectNewGame_ = false;
        click_ = 0;
        fault_.clear();

        // An action's chance is its weight divided by the sum of the weights in the column in use.
        struct Action {
            const char* name;
            int weightPlaying; // while a game is on
            int weightOver;    // once it has ended
            void (Run::*act)();
        };
        // While a game is on the weights add up to 169, and 140 of them are clicks, so most games
        // are played out. After the end they add up to 85, and the three ways to a new game hold
        // 42, so a finished board is clicked a few times and then replaced.
        static const Action actions[] = {
            {"click", 140, 20, &Run::Click},
            {"New game button", 2, 14, &Run::NewGameButton},
            {"New menu", 2, 14, &Run::NewGameMenu},
            {"Ctrl+N", 2, 14, &Run::NewGameKey},
            {"Settings menu", 8, 8, &Run::SettingsMenu},
            {"Ctrl+S", 8, 8, &Run::SettingsKey},
            {"About", 3, 3, &Run::About},
            {"Help contents", 1, 1, &Run::HelpContents},
            {"Help button", 1, 1, &Run::HelpButton},
            {"Home page", 1, 1, &Run::HomePage},
            {"Developer's site", 1, 1, &Run::DevelopersSite},
        };
        const bool playing = wasState_.Active == 1;
        int total = 0;
        for (const Action& a : actions) {
            total += playing ? a.weightPlaying : a.weightOver;
        }
        // The roll is below the total, so taking the weights off one by one must bring it below
        // zero at some entry. With a game on, a roll of 141 leaves 1 after the click's 140 and -1
        // after the next 2, which picks the New game button.
        int roll = static_cast<int>(Below(static_cast<std::uint32_t>(total)));
        const Action* chosen = &actions[0];
        for (const Action& a : actions) {
            roll -= playing ? a.weightPlaying : a.weightOver;
            if (roll < 0) {
                chosen = &a;
                break;
            }
        }
        step_ = QString::fromLatin1(chosen->name);
        (this->*chosen->act)();
        // The cell is added afterwards because Click draws it while it runs.
        if (click_ != 0) {
            step_ += QStringLiteral(" %1").arg(click_);
        }
        // A fault noted during the action or in a dialog is nearer to the cause than what Check
        // would find afterwards, so it is kept and Check is skipped.
        if (fault_.isEmpty()) {
            fault_ = Check();
        }
        return fault_.isEmpty() ? QString() : step_ + QStringLiteral(": ") + fault_;
    }

    /// The counts that show the run reached the interesting cases.
    int wins = 0;
    int draws = 0;
    int settingsOk = 0;
    // Counts Cancel, Esc and the close button alike, as none of them applies the settings.
    int settingsKept = 0;

  private:
    // Each random choice of the run comes through here, the answers to dialogs included. One draw
    // more or less anywhere changes everything after it, so an old seed then no longer replays its
    // run. n must not be 0.
    std::uint32_t Below(std::uint32_t n) { return rng_() % n; }

    // The steps.
    void Click() {
        click_ = static_cast<int>(Below(9)) + 1;
        const Game& game = Form1->engine();
        // Looks at the board from before the click, as the cell is filled once the click has been
        // handled.
        const bool taken = wasBoard_[static_cast<std::size_t>(click_)] != CellEmpty;
        ClickCell(click_);
        // Which end message to expect is read from the board after the click, since the computer's
        // reply can finish the game as well. A click on a taken cell or after the end leaves the
        // list empty, so a dialog that appears then is a fault.
        if (wasState_.Active == 1 && !taken) {
            if (const int line = CompletedLine(game.Board); line != 0) {
                expectSeen_ = {Modal::Winner};
            } else if (Marks(game.Board) == 9) {
                expectSeen_ = {Modal::Draw};
            }
        }
    }
    void NewGameButton() {
        expectNewGame_ = true;
        QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
    }
    void NewGameMenu() {
        expectNewGame_ = true;
        // Settings1 is the New command of the menu; the Settings dialog is opened by Settings2.
        Form1->Settings1->trigger();
    }
    void NewGameKey() {
        expectNewGame_ = true;
        Activate();
        QTest::keyClick(Form1, Qt::Key_N, Qt::ControlModifier);
    }
    void SettingsMenu() {
        // Set before the trigger, which returns only once the dialog has been answered. If OK ends
        // the dialog, EditSettings also sets expectNewGame_ in the meantime.
        expectSeen_ = {Modal::Settings};
        Form1->Settings2->trigger();
    }
    void SettingsKey() {
        expectSeen_ = {Modal::Settings};
        Activate();
        QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
    }
    void About() {
        expectSeen_ = {Modal::About};
        Form1->About1->trigger();
    }
    void HelpContents() {
        Form1->Help2->trigger();
        // Each way into the help has its own topic: 0 from the menu, 30 from the main window's
        // button and 15 from the Settings dialog.
        CheckHelp(0);
    }
    void HelpButton() {
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        CheckHelp(30);
    }
    void HomePage() {
        // Addresses are added in the order they are asked for, because Check compares the whole
        // list gathered since the start of the run.
        opened_.push_back(QUrl(QString::fromUtf8(config::HomeUrl)));
        Form1->Homepage1->trigger();
    }
    void DevelopersSite() {
        opened_.push_back(QUrl(QString::fromUtf8(config::SiteUrl)));
        Form1->Developerssite1->trigger();
    }

    // Shortcuts reach only the active window, and none is after a dialog has closed: the
    // offscreen platform, like a desktop without a window manager, hands the focus back to no
    // window. The help viewer takes the focus for itself.
    void Activate() {
        // Waiting for activation costs time, so it is skipped when the window is already active.
        // After a failure the shortcut is still sent, but this fault stays as the one reported.
        if (QApplication::activeWindow() != Form1) {
            Form1->activateWindow();
            if (!QTest::qWaitForWindowActive(Form1)) {
                Fault(QStringLiteral("the main window cannot be activated"));
            }
        }
    }

    void CheckHelp(int context) {
        const HelpViewer& viewer = HelpViewer::Instance();
        if (!viewer.isVisible() || viewer.CurrentContext() != context ||
            viewer.LoadedPath().isEmpty()) {
            Fault(QStringLiteral("the help viewer is not showing topic %1 of the help file")
                      .arg(context));
        }
    }

    // The persistent answerer: handles whatever modal dialog is up. The closing action is
    // queued, so that a dialog it brings up is answered too.
    void Answer() {
        QWidget* modal = QApplication::activeModalWidget();
        // The timer goes on ticking while a closing action is queued. Without the comparison with
        // answering_ the same dialog would be answered and counted again on the next tick.
        if (!ReadyForInput(modal) || modal == answering_) {
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(modal);
        // Marked before the dialog is handled, so that a tick arriving during the simulated input
        // passes it over.
        answering_ = modal;
        if (dialog == Form2) {
            seen_.push_back(Modal::About);
            // In one of four showings the mail link is clicked first. Its address is noted
            // beforehand and must turn up in the list of opened addresses.
            if (Below(4) == 0) {
                opened_.push_back(
                    QUrl(QStringLiteral("mailto:") + QString::fromUtf8(config::MailAddress)));
                QTest::mouseClick(Form2->Label7, Qt::LeftButton);
            }
            CloseMessage(dialog);
        } else if (dialog == Form3) {
            seen_.push_back(Modal::Winner);
            ++wins;
            CheckWinner();
            CloseMessage(dialog);
        } else if (dialog == Form5) {
            seen_.push_back(Modal::Draw);
            ++draws;
            CheckDraw();
            CloseMessage(dialog);
        } else if (dialog == Form4) {
            seen_.push_back(Modal::Settings);
            EditSettings();
        } else {
            // A modal window that is not one of the four forms is a fault in itself. It is closed
            // all the same, because the action that brought it up is waiting for it.
            Fault(QStringLiteral("an unknown modal window, \"%1\"").arg(modal->objectName()));
            Finish(modal, [modal] { modal->close(); });
        }
    }

    // Runs the closing action once the answerer has returned, and insists that it closes.
    template <class F> void Finish(QWidget* modal, F close) {
        // The dialog is the context object, so the queued call is dropped if the dialog is
        // destroyed first. closing_ is read only when the call runs and must still describe this
        // dialog by then.
        QTimer::singleShot(0, modal, [this, modal, close] {
            close();
            // A dialog that ignored its closing action is forced shut after the fault is noted;
            // otherwise the step would never return and the fault would never be reported.
            if (modal->isVisible()) {
                Fault(QStringLiteral("%1 did not close %2").arg(closing_, modal->objectName()));
                if (auto* d = qobject_cast<QDialog*>(modal)) {
                    d->done(QDialog::Rejected);
                }
            }
            // Cleared last, so the dialog is passed over until it has closed. The same form comes
            // up again in later steps and would be ignored if its pointer stayed here.
            answering_ = nullptr;
        });
    }

    // OK, Enter, Esc or the caption bar's close button, as the generator picks.
    void CloseMessage(QDialog* d) {
        switch (Below(4)) {
        case 0:
            closing_ = QStringLiteral("OK");
            Finish(d, [d] { PressOk(d); });
            break;
        case 1:
            closing_ = QStringLiteral("Enter");
            Finish(d, [d] {
                // Keys go to the widget with the focus, as from a keyboard, and to the dialog
                // itself when none has it.
                QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Return);
            });
            break;
        case 2:
            closing_ = QStringLiteral("Esc");
            Finish(d, [d] {
                QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key_Escape);
            });
            break;
        default:
            closing_ = QStringLiteral("close()");
            Finish(d, [d] { d->close(); });
            break;
        }
    }

    // Runs while the message is still up, so it sees the board and the buttons as a player would
    // at that moment.
    void CheckWinner() {
        const Game& game = Form1->engine();
        const int line = CompletedLine(game.Board);
        if (line == 0) {
            return Fault(QStringLiteral("a winner message with no completed line"));
        }
        // The cells of a completed line hold the same mark, so its first cell is enough to tell
        // whose line it is.
        const Cell mark = game.Board[Lines[static_cast<std::size_t>(line - 1)][0]];
        const TPlayer& owner =
            (PlayerOne.Figure == 0 ? MarkCross : MarkZero) == mark ? PlayerOne : PlayerTwo;
        const QString want = QString::fromStdString(owner.Name) + QStringLiteral(" has won!");
        if (Form3->Panel1->caption() != want) {
            return Fault(QStringLiteral("the winner message says \"%1\" instead of \"%2\"")
                             .arg(Form3->Panel1->caption(), want));
        }
        // The line turns red before the message comes up.
        if (const QString buttons = CheckButtons(); !buttons.isEmpty()) {
            Fault(QStringLiteral("with the winner message up, ") + buttons);
        }
    }

    void CheckDraw() {
        const Game& game = Form1->engine();
        // A full board is not enough: the ninth mark can also complete a line, and that is a win.
        if (Marks(game.Board) != 9 || CompletedLine(game.Board) != 0) {
            Fault(QStringLiteral("a draw message on board ") +
                  QString::fromStdString(Position(game)));
        }
        if (Form5->Panel1->caption() != QStringLiteral("Draw!")) {
            Fault(QStringLiteral("the draw message says \"%1\"").arg(Form5->Panel1->caption()));
        }
    }

    // Changes a few controls, then ends with OK, Cancel, Esc or the close button.
    void EditSettings() {
        TForm4& f = *Form4;
        // controls_ also holds edits left by an earlier close button, so the dialog may rightly
        // differ from the settings in play.
        if (const Controls shown = ReadControls(f); shown != controls_) {
            Fault(QStringLiteral("Settings comes up with %1 instead of %2")
                      .arg(Describe(shown), Describe(controls_)));
        }
        // The edits below change controls_ at once; Cancel and Esc go back to this copy.
        const Controls saved = controls_;
        // Makes 0 to 4 edits. The count is drawn once, so endings with nothing changed are covered
        // too.
        for (std::uint32_t n = Below(5); n > 0; --n) {
            switch (Below(9)) {
            case 0:
                ClickRadio(f.RadioButton8);
                controls_.crosses = true;
                break;
            case 1:
                ClickRadio(f.RadioButton9);
                controls_.crosses = false;
                break;
            case 2:
                ClickRadio(f.RadioButton1);
                controls_.computer = true;
                // Choosing the computer also puts its name back. As the field is disabled from
                // then on, name2 stays Computer for as long as computer is true.
                controls_.name2 = QStringLiteral("Computer");
                break;
            case 3:
                ClickRadio(f.RadioButton2);
                // Choosing a human leaves the name as it was and only opens the field for typing.
                controls_.computer = false;
                break;
            case 4:
                controls_.level = static_cast<int>(Below(LevelCount));
                ClickRadio(f.Level->item(controls_.level));
                break;
            case 5:
                controls_.move = static_cast<int>(Below(2));
                ClickRadio(f.Move->item(controls_.move));
                break;
            case 6:
                TypeName(f.Edit1, controls_.name1, true);
                break;
            case 7:
                // The keys are sent even when the field is disabled, to show that it drops them;
                // the expected name changes only for a human player.
                TypeName(f.Edit2, controls_.name2, !controls_.computer);
                break;
            default:
                // The help must open while the modal dialog is still up.
                QTest::mouseClick(f.BitBtn3, Qt::LeftButton);
                CheckHelp(15);
                break;
            }
        }
        switch (Below(4)) {
        case 0:
            closing_ = QStringLiteral("OK");
            // OK makes the dialog's contents the settings in play and starts a new game, even when
            // no control was changed.
            applied_ = controls_;
            expectNewGame_ = true;
            ++settingsOk;
            Finish(&f, [&f] { PressOk(&f); });
            break;
        case 1:
            closing_ = QStringLiteral("Cancel");
            // The dialog must drop the edits as well. applied_ stays untouched, so Check also
            // proves that the game kept its settings.
            controls_ = saved;
            ++settingsKept;
            Finish(&f, [&f] { QTest::mouseClick(f.BitBtn2, Qt::LeftButton); });
            break;
        case 2:
            closing_ = QStringLiteral("Esc");
            controls_ = saved;
            ++settingsKept;
            Finish(&f, [&f] {
                QTest::keyClick(f.focusWidget() ? f.focusWidget() : &f, Qt::Key_Escape);
            });
            break;
        default:
            // The close button keeps the controls as they are but applies nothing.
            closing_ = QStringLiteral("close()");
            // controls_ is not restored here. If the level went from 1 to 2, the dialog must hold
            // 2 next time while the game still plays at 1, until a later OK applies it.
            ++settingsKept;
            Finish(&f, [&f] { f.close(); });
            break;
        }
    }

    // Replaces, extends or clears a name field; a disabled field takes no keys.
    void TypeName(QLineEdit* edit, QString& name, bool enabled) {
        const QString& text = TypedNames[Below(std::size(TypedNames))];
        switch (Below(3)) {
        case 0:
            // Ctrl+A selects the old text and the first typed character replaces it.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            Type(edit, text);
            if (enabled) {
                name = text;
            }
            break;
        case 1:
            // End moves the cursor behind the old text, so the typing extends it: Ann on top of
            // Ann gives AnnAnn.
            QTest::keyClick(edit, Qt::Key_End);
            Type(edit, text);
            if (enabled) {
                name += text;
            }
            break;
        default:
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Backspace);
            if (enabled) {
                name.clear();
            }
            break;
        }
    }

    // Keeps the first fault of a step, since later ones are often only its consequences.
    void Fault(const QString& what) {
        if (fault_.isEmpty()) {
            fault_ = what;
        }
    }

    // Returns what the nine buttons show that the board does not call for, or nothing.
    QString CheckButtons() const {
        const Game& game = Form1->engine();
        const int line = CompletedLine(game.Board);
        for (int k = 1; k <= 9; ++k) {
            const Cell v = game.Board[static_cast<std::size_t>(k)];
            // Red is expected only on the cells of the completed line; with no line OnLine is
            // false for each cell and the plain mark or an empty button is wanted.
            const Picture want = OnLine(line, k) ? Red(v) : Plain(v);
            const QPushButton* b = Form1->SpeedButtons[static_cast<std::size_t>(k)];
            if (Form1->ShownPicture(k) != want) {
                return QStringLiteral("button %1 shows %2 instead of %3")
                    .arg(k)
                    .arg(QString::fromStdString(Recorder::Name(Form1->ShownPicture(k))),
                         QString::fromStdString(Recorder::Name(want)));
            }
            // ShownPicture is the window's own account, so the icon is checked as well. Copies of
            // one QIcon share their cache key, which saves comparing pixels.
            if (b->icon().cacheKey() != MarkPicture(want).cacheKey()) {
                return QStringLiteral("button %1 carries another picture than %2")
                    .arg(k)
                    .arg(QString::fromStdString(Recorder::Name(want)));
            }
            if (b->accessibleDescription() != QLatin1String(Description(want))) {
                return QStringLiteral("button %1 is described as %2")
                    .arg(k)
                    .arg(b->accessibleDescription());
            }
        }
        return {};
    }

    // Everything that must hold between steps.
    QString Check() {
        const Game& game = Form1->engine();
        const TState& s = game.State;
        const QString board =
            QStringLiteral(" (board ") + QString::fromStdString(Position(game)) + QLatin1Char(')');
        if (QWidget* m = QApplication::activeModalWidget()) {
            return QStringLiteral("%1 is still up").arg(m->objectName());
        }
        // Compares order and number too, so a missing, repeated or unexpected dialog is caught.
        if (seen_ != expectSeen_) {
            return QStringLiteral("dialogs %1 came up instead of %2")
                       .arg(ModalNames(seen_), ModalNames(expectSeen_)) +
                   board;
        }
        if (const QString buttons = CheckButtons(); !buttons.isEmpty()) {
            return buttons + board;
        }

        // What the step did to the game.
        const int marks = Marks(game.Board);
        // MoveNo is the number of the next move: with 3 marks on the board it must be 4.
        if (s.MoveNo != marks + 1) {
            return QStringLiteral("MoveNo %1 with %2 marks").arg(s.MoveNo).arg(marks) + board;
        }
        const bool over = CompletedLine(game.Board) != 0 || marks == 9;
        if (s.Active != (over ? 0 : 1)) {
            return (over ? QStringLiteral("the game goes on after its end")
                         : QStringLiteral("the game ended early")) +
                   board;
        }
        // There are three cases: a new game starts with a nearly empty board, a valid click must
        // leave the mover's mark, and after anything else, a refused click or a dropped settings
        // change included, the game must be exactly as before.
        if (expectNewGame_) {
            // Only a computer that moves first has already played, so a new game then shows one
            // mark and otherwise none.
            const int opening = s.Mode == 0 && game.FirstMove == 1 ? 1 : 0;
            if (marks != opening) {
                return QStringLiteral("a new game starts with %1 marks").arg(marks) + board;
            }
        } else if (click_ != 0 && wasState_.Active == 1 &&
                   wasBoard_[static_cast<std::size_t>(click_)] == CellEmpty) {
            // Takes the turn from before the click, since the turn has moved on by now. Only the
            // clicked cell is looked at, as the computer may have added its reply elsewhere.
            const TPlayer& mover = wasState_.Turn == 0 ? PlayerOne : PlayerTwo;
            if (game.Board[static_cast<std::size_t>(click_)] !=
                (mover.Figure == 0 ? MarkCross : MarkZero)) {
                return QStringLiteral("the clicked cell does not hold the mover's mark") + board;
            }
        } else if (game.Board != wasBoard_ || s.MoveNo != wasState_.MoveNo ||
                   s.Turn != wasState_.Turn || s.Active != wasState_.Active) {
            return QStringLiteral("the game changed") + board;
        }

        // The settings the game plays with, and what the dialog keeps for its next showing.
        if (PlayerOne.Name != applied_.name1.toStdString() ||
            PlayerTwo.Name != applied_.name2.toStdString() ||
            PlayerOne.Figure != (applied_.crosses ? 0 : 1) ||
            PlayerTwo.Figure != (applied_.crosses ? 1 : 0) ||
            s.Mode != (applied_.computer ? 0 : 1) || s.Difficulty != applied_.level ||
            game.FirstMove != applied_.move) {
            // applied_ changes only on OK, so edits that were cancelled or merely closed must not
            // show up in the game.
            return QStringLiteral("the game does not play with %1").arg(Describe(applied_));
        }
        const TForm4& f = *Form4;
        if (const Controls shown = ReadControls(f); shown != controls_) {
            return QStringLiteral("Settings holds %1 instead of %2")
                .arg(Describe(shown), Describe(controls_));
        }
        // Equal values are the fault here: the second button of each pair must be the opposite of
        // the first, and the name field of player 2 must be open exactly when that player is
        // human.
        if (f.RadioButton9->isChecked() == controls_.crosses ||
            f.RadioButton2->isChecked() == controls_.computer ||
            f.Edit2->isEnabled() == controls_.computer) {
            return QStringLiteral("Settings' paired controls disagree");
        }

        // The information panel.
        const InfoTexts info = game.Info();
        // The order must follow the labels: Labels[4] shows the crosses' text and Labels[7] the
        // level.
        const std::string* values[] = {&info.crosses, &info.zeroes, &info.moveFor, &info.level};
        for (std::size_t i = 0; i < 4; ++i) {
            const QLabel* label = Form1->Labels[i + 4];
            if (label->text() != QString::fromStdString(*values[i])) {
                return QStringLiteral("%1 shows \"%2\" instead of \"%3\"")
                    .arg(label->objectName(), label->text(), QString::fromStdString(*values[i]));
            }
            // The labels must resize with their text, for instance when a long name gives way to a
            // short one.
            if (label->size() != label->sizeHint()) {
                return QStringLiteral("%1 is not fitted to its text").arg(label->objectName());
            }
        }

        // The banner belongs to the whole run: shown once at the start and not closed before the
        // main window is.
        if (windows_.banner.shows.size() != 1 || !windows_.banner.closes.empty()) {
            return QStringLiteral("the banner was shown %1 times and closed %2 times")
                .arg(windows_.banner.shows.size())
                .arg(windows_.banner.closes.size());
        }
        if (windows_.opened != opened_) {
            return QStringLiteral("%1 addresses handed to the desktop instead of %2")
                .arg(windows_.opened.size())
                .arg(opened_.size());
        }
        const std::vector<QSize> sizes{Form1->size(), Form2->size(), Form3->size(), Form4->size(),
                                       Form5->size()};
        if (sizes != sizes_) {
            return QStringLiteral("a window changed its size");
        }
        return {};
    }

    // Held by reference, so the windows must outlive the run.
    Windows& windows_;
    std::mt19937 rng_;
    QTimer answerer_;
    QWidget* answering_ = nullptr; // the dialog whose closing action is queued
    QString closing_;              // how it is being closed

    // The step under way.
    QString step_;
    TState wasState_;
    TBoard wasBoard_{};
    int click_ = 0;
    bool expectNewGame_ = false;
    std::vector<Modal> seen_;
    // Set by the action, while seen_ is filled by Answer; both are emptied at the start of each
    // step.
    std::vector<Modal> expectSeen_;
    QString fault_;

    // What the run has done so far.
    Controls controls_; // what the Settings dialog holds
    Controls applied_;  // what its latest OK applied
    std::vector<QUrl> opened_;
    std::vector<QSize> sizes_;
};

} // namespace

class GuiRandomPlayTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before the test function, so the look is set before the windows are made.
    void initTestCase() { ApplyClassicLook(); }

    void WindowsAgreeWithTheGameThroughout() {
        std::uint32_t seed = DefaultSeed;
        std::uint64_t steps = DefaultSteps;
        QVERIFY2(FromEnvironment("GRIDORA_GUI_SEED", seed), "needs a 32-bit whole number");
        QVERIFY2(FromEnvironment("GRIDORA_GUI_STEPS", steps), "needs a whole number");
        // Printed at the start, so that the seed is known even if the run crashes or hangs.
        qInfo("seed %u, %llu steps", seed, static_cast<unsigned long long>(steps));

        Windows windows;
        // Declared after windows and so destroyed first, which stops the answering timer while the
        // forms are still there.
        Run run(windows, seed);
        for (std::uint64_t i = 0; i < steps; ++i) {
            // Stops at the first fault, as later steps would build on a state that is already
            // wrong.
            if (const QString fault = run.Step(); !fault.isEmpty()) {
                QFAIL(qPrintable(QStringLiteral("replay with GRIDORA_GUI_SEED=%1, step %2: %3")
                                     .arg(seed)
                                     .arg(i)
                                     .arg(fault)));
            }
        }
        qInfo("%d wins, %d draws, %d settings applied, %d dropped", run.wins, run.draws,
              run.settingsOk, run.settingsKept);
        // Guards against a mix of steps that never reaches the interesting cases.
        if (steps >= DefaultSteps) {
            QVERIFY(run.wins > 0);
            QVERIFY(run.draws > 0);
            QVERIFY(run.settingsOk > 0);
            QVERIFY(run.settingsKept > 0);
        }

        // Closing takes the banner down, once however often it is asked.
        Form1->close();
        QCOMPARE(windows.banner.shows.size(), 1u);
        QCOMPARE(windows.banner.closes.size(), 1u);
        Form1->close();
        QCOMPARE(windows.banner.closes.size(), 1u);
    }
};

} // namespace gridora::test

// Supplies main with the QApplication the widgets need. The moc include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(gridora::test::GuiRandomPlayTest)
#include "gui_random_play_test.moc"
