// The four dialogs as the player meets them: opened from the main window or by the game's
// end, answered with clicks and keys while they are up, and judged by what they show and
// what they leave in the game.
#include "gridora_config.h"
#include "gui_support.h"
#include "look.h"
#include "text_fit.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontDatabase>
#include <QGroupBox>
#include <QImage>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

namespace gridora::test {
// The ways a test can bring up a dialog. Two of them lead to Settings, so that the menu and the
// shortcut can be held to the same result.
enum class Opening { AboutMenu, SettingsMenu, SettingsShortcut, WinnerMessage, DrawMessage };
// The ways a test can dismiss a dialog. Escape and CloseButton are kept apart because Settings
// treats them differently: the first takes the edits back, the second leaves them in the controls.
enum class Closing { Ok, Enter, Cancel, Escape, CloseButton };
} // namespace gridora::test

// Lets the types be columns of the data tables and be read back with QFETCH. The macro specialises
// a Qt template, so it has to stand outside the namespaces and name each type in full.
Q_DECLARE_METATYPE(gridora::test::Opening)
Q_DECLARE_METATYPE(gridora::test::Closing)
Q_DECLARE_METATYPE(gridora::Picture)

namespace gridora::test {
namespace {

/// What became of a dialog handed to an answer.
struct Answered {
    QDialog* dialog = nullptr; // the dialog that came up, if one did
    bool leftOpen = false;     // the answer did not close it (it was closed for it)
};

/// Arranges for act to work inside the next modal dialog. A dialog that act leaves open,
/// a failed check included, is closed for it so the test goes on.
std::shared_ptr<Answered> Answer(std::function<void(QDialog*)> act) {
    // Shared between the caller and the callback, since the callback runs after this function has
    // returned and the caller reads the result after the dialog has gone.
    auto result = std::make_shared<Answered>();
    AnswerNextModal([result, act](QDialog* d) {
        // Noted before act runs, so a check that fails inside act still leaves a dialog for the
        // caller to find. A null pointer afterwards means that no modal dialog came up.
        result->dialog = d;
        act(d);
        // A failed QVERIFY or QCOMPARE returns only from act, not from the test. The dialog would
        // then stay up and hold the test in its event loop, so it is rejected here and leftOpen
        // tells the caller.
        if (d->isVisible()) {
            result->leftOpen = true;
            d->reject();
        }
    });
    return result;
}

// Callers look at the answer as soon as this returns, which counts on the dialog having come and
// gone by then. The Answer must therefore be arranged first; without one, nobody would close the
// dialog.
void Open(Opening how) {
    switch (how) {
    case Opening::AboutMenu:
        Form1->About1->trigger();
        break;
    case Opening::SettingsMenu:
        Form1->Settings2->trigger();
        break;
    case Opening::SettingsShortcut:
        QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
        break;
    case Opening::WinnerMessage:
        Form1->ShowWinnerMessage("Player1 has won!");
        break;
    case Opening::DrawMessage:
        Form1->ShowDrawMessage();
        break;
    }
}

// Picks a way to bring up the form with the given object name. Any name other than the first three
// opens the draw message, so callers compare the name of the dialog they got with the one they
// wanted.
Opening OpeningOf(const QString& form) {
    if (form == "Form2") {
        return Opening::AboutMenu;
    }
    if (form == "Form3") {
        return Opening::WinnerMessage;
    }
    if (form == "Form4") {
        return Opening::SettingsMenu;
    }
    return Opening::DrawMessage;
}

// Works on the dialog while it is up, from within an answer. Cancel needs a button named BitBtn2,
// which Settings has, so the tables for the message dialogs do not use it.
void Close(QDialog* d, Closing how) {
    switch (how) {
    case Closing::Ok:
        PressOk(d);
        break;
    case Closing::Enter:
        // The key goes to whatever has the focus rather than straight to the OK button, so the
        // dialog's own handling of Enter is tested as well.
        KeyToFocus(Qt::Key_Return, Qt::NoModifier, d);
        break;
    case Closing::Cancel:
        QTest::mouseClick(d->findChild<QPushButton*>("BitBtn2"), Qt::LeftButton);
        break;
    case Closing::Escape:
        KeyToFocus(Qt::Key_Escape, Qt::NoModifier, d);
        break;
    case Closing::CloseButton:
        // Sends the close event that the button in the title bar would send, without passing
        // through the handling of a key or a button of the dialog.
        d->close();
        break;
    }
}

/// Replaces an edit's text as a user does: select all, delete, type. Text beyond ASCII
/// arrives the way an input method delivers it, and so does text too long to type.
void TypeInto(QLineEdit* edit, const QString& text) {
    // Select all and Backspace leave the edit empty, so typing an empty text afterwards amounts to
    // clearing the field. Keys reach only an enabled edit; for the second name, Human has to be
    // chosen first.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    bool typeable = text.size() <= 1000;
    for (QChar c : text) {
        // Looks at UTF-16 units, so both halves of a surrogate pair count as beyond ASCII. A name
        // of 300 plain letters is typed key by key; one of 40000, or one with a single accented
        // letter, is committed whole.
        typeable = typeable && c.unicode() < 0x80;
    }
    if (typeable) {
        QTest::keyClicks(edit, text);
        return;
    }
    // One commit inserts the whole text at once, so a character made of two units is not split
    // between events. The edit's own length limit still applies to it.
    QInputMethodEvent commit;
    commit.setCommitString(text);
    QApplication::sendEvent(edit, &commit);
}

void Click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}

/// Opens Settings from the menu, lets edit work on the controls and closes it as told.
std::shared_ptr<Answered> RunSettings(std::function<void(TForm4&)> edit, Closing how) {
    // The callback holds its own copies of edit and how. Should a check inside edit fail, it
    // leaves edit alone and Close still runs, so the dialog goes away in the way the test asked
    // for.
    auto result = Answer([edit, how](QDialog* d) {
        auto* settings = dynamic_cast<TForm4*>(d);
        QVERIFY(settings != nullptr);
        edit(*settings);
        Close(d, how);
    });
    // Returns after the dialog has closed. That is why callers may capture their local variables
    // by reference in edit and read them on the next line.
    Open(Opening::SettingsMenu);
    return result;
}

/// Gives player 1's default name another word, as a translation does.
class Renamer : public QTranslator {
  public:
    explicit Renamer(QString player1) : player1_(std::move(player1)) {}
    // A QTranslator with no file loaded calls itself empty. This one answers from code, so it has
    // to say that it holds something.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // A null string tells Qt that there is no translation here, and the text then stays as it
        // is in the source. An empty but non-null string would be taken as the translation and
        // blank the text.
        return qstrcmp(context, "GameTexts") == 0 && qstrcmp(source, "Player1") == 0 ? player1_
                                                                                     : QString();
    }

  private:
    QString player1_;
};

/// Translates one text of the Settings dialog.
class SettingsRetext : public QTranslator {
  public:
    // The source text is kept as a pointer and not copied, so it must outlive the translator; a
    // string literal does.
    SettingsRetext(const char* source, QString text) : source_(source), text_(std::move(text)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        // Compares the end of the context, because a class inside a namespace has the namespace in
        // its context too, as in gridora::TForm4.
        return QByteArray(context).endsWith("TForm4") && qstrcmp(source, source_) == 0 ? text_
                                                                                       : QString();
    }

  private:
    const char* source_;
    QString text_;
};

/// What the Settings controls hold.
struct Controls {
    // The figures here are those of player 1. Level and move are indexes of the chosen items, and
    // -1 stands for no choice, so a Controls that was never filled differs from any that was read
    // from a dialog with its choices made.
    QString name1;
    QString name2;
    bool name2Enabled = false;
    bool crosses = false;
    bool zeroes = false;
    bool computer = false;
    bool human = false;
    int level = -1;
    int move = -1;
    bool operator==(const Controls&) const = default;
};

// QCOMPARE finds this through the namespace of its argument and prints the result when two values
// differ. Names are cut to 20 characters, since some tests use names of hundreds or thousands.
// QTest frees the returned string.
char* toString(const Controls& c) {
    return QTest::toString(QStringLiteral("name1=\"%1\" name2=\"%2\"%3 crosses=%4 zeroes=%5 "
                                          "computer=%6 human=%7 level=%8 move=%9")
                               .arg(c.name1.left(20), c.name2.left(20),
                                    c.name2Enabled ? QString() : QStringLiteral(" (disabled)"))
                               .arg(c.crosses)
                               .arg(c.zeroes)
                               .arg(c.computer)
                               .arg(c.human)
                               .arg(c.level)
                               .arg(c.move));
}

Controls ReadControls(const TForm4& d) {
    // The values are matched to the fields of Controls by position. A field added or moved there
    // needs the same change here and in the constants written out in the tests, or a bool may land
    // in its neighbour's place without an error.
    return {d.Edit1->text(),
            d.Edit2->text(),
            d.Edit2->isEnabled(),
            d.RadioButton8->isChecked(),
            d.RadioButton9->isChecked(),
            d.RadioButton1->isChecked(),
            d.RadioButton2->isChecked(),
            d.Level->itemIndex(),
            d.Move->itemIndex()};
}

// Player 1 has crosses and moves first, against the computer at Normal, which is item 1. The
// second name is shown but disabled, as the computer's name is not for the person to edit.
const Controls StartUpControls{"Player1", "Computer", false, true, false, true, false, 1, 0};

/// The game as the engine and the main window hold it.
struct GameView {
    // A snapshot made of copies, so one taken before a dialog can be compared with one taken after
    // it. Figure 0 is crosses and 1 zeroes, mode 1 is a game of two persons, and turn and
    // firstMove count the players from 0.
    std::string name1;
    std::string name2;
    int figure1 = 0;
    int figure2 = 0;
    int mode = 0;
    int difficulty = 0;
    int turn = 0;
    int firstMove = 0;
    int moveNo = 0;
    int active = 0;
    // Both arrays are used from 1 to 9, like the cells. Element 0 keeps its initial value and so
    // has no effect on a comparison of two snapshots.
    TBoard board{};
    std::array<Picture, 10> pictures{};
    QStringList info;
    bool operator==(const GameView&) const = default;
};

// Writes the board as nine characters with no separators, cell 1 first. The pictures are compared
// by operator== but not printed, so two snapshots that print alike can still differ there.
char* toString(const GameView& g) {
    QString board;
    for (int k = 1; k <= 9; ++k) {
        board += g.board[static_cast<std::size_t>(k)] == CellEmpty   ? QChar('.')
                 : g.board[static_cast<std::size_t>(k)] == MarkCross ? QChar('X')
                                                                     : QChar('O');
    }
    return QTest::toString(
        QStringLiteral("names=\"%1\"/\"%2\" figures=%3/%4 mode=%5 level=%6 turn=%7 first=%8 "
                       "move=%9 active=%10 board=%11 info=%12")
            .arg(QString::fromStdString(g.name1).left(20), QString::fromStdString(g.name2).left(20))
            .arg(g.figure1)
            .arg(g.figure2)
            .arg(g.mode)
            .arg(g.difficulty)
            .arg(g.turn)
            .arg(g.firstMove)
            .arg(g.moveNo)
            .arg(g.active)
            .arg(board, g.info.join('|').left(80)));
}

GameView ReadGame() {
    const Game& game = Form1->engine();
    // Filled by position, like Controls. The players come from the engine's globals and the rest
    // from the game; the pictures and the info texts start empty and are read from the window
    // below.
    GameView g{PlayerOne.Name,
               PlayerTwo.Name,
               PlayerOne.Figure,
               PlayerTwo.Figure,
               game.State.Mode,
               game.State.Difficulty,
               game.State.Turn,
               game.FirstMove,
               game.State.MoveNo,
               game.State.Active,
               game.Board,
               {},
               {}};
    for (int k = 1; k <= 9; ++k) {
        g.pictures[static_cast<std::size_t>(k)] = Form1->ShownPicture(k);
    }
    // Four labels of the main window, in this order: who has crosses, who has zeroes, whose move
    // it is, and the computer's level.
    for (int i = 4; i < 8; ++i) {
        g.info << Form1->Labels[static_cast<std::size_t>(i)]->text();
    }
    return g;
}

/// Starts a two-person game with these names through the Settings dialog.
void StartTwoPersonGame(const QString& name1, const QString& name2) {
    auto settings = RunSettings(
        [&](TForm4& d) {
            TypeInto(d.Edit1, name1);
            // Has to come before the second name is typed, because Edit2 is disabled while the
            // opponent is the computer.
            Click(d.RadioButton2);
            TypeInto(d.Edit2, name2);
        },
        Closing::Ok);
    // A check that fails in this helper marks the test as failed but returns only to the caller,
    // which then carries on with the game as it stands.
    QVERIFY(settings->dialog == Form4);
    QCOMPARE(int(Form1->engine().State.Mode), 1);
}

/// The text a control shows: a radio group's caption and items joined by '|', buttons
/// without their mnemonic marks.
QString TextOf(const QWidget* w) {
    // Asked before the plain group box, so that the items are included: Level gives
    // "Level|Easiest|Normal|Strongest". A group with no items gives just its caption, without a
    // bar.
    if (const auto* group = dynamic_cast<const RadioGroup*>(w)) {
        QStringList parts{group->title()};
        for (int i = 0; i < group->count(); ++i) {
            parts << group->item(i)->text();
        }
        return parts.join('|');
    }
    if (const auto* panel = dynamic_cast<const BevelPanel*>(w)) {
        return panel->caption();
    }
    if (const auto* label = qobject_cast<const QLabel*>(w)) {
        return label->text();
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
        return edit->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        return box->title();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        // Takes out the marks from a copy, since text() returns by value; the button keeps its
        // mnemonic.
        return button->text().remove('&');
    }
    return {};
}

/// The texts that do not fit their controls, of the controls named in only (all when it is
/// empty) less those in skip. Unnamed controls are named by their text.
QStringList Misfits(const QDialog* d, const QStringList& only, const QStringList& skip) {
    // MeasureTexts asks the filter about each control it would measure. An empty only lets all
    // names through, and skip is then taken away from that. The About rows use this to judge the
    // mail address, whose length comes from the configuration, apart from the rest.
    return MeasureTexts(d,
                        [&only, &skip](const QWidget* w) {
                            const QString name =
                                w->objectName().isEmpty() ? TextOf(w) : w->objectName();
                            return (only.isEmpty() || only.contains(name)) && !skip.contains(name);
                        })
        .overflows;
}

// Dark pixels inside the panel's text area; the rest of the panel is bevel and background.
QRect InkBounds(const QImage& image) {
    // Starts as a null rectangle, and uniting a null rectangle with a pixel gives just that pixel.
    // An image without ink therefore returns an empty rectangle, which the caller has to check
    // for.
    QRect ink;
    // Leaves out two pixels on each side for the bevel. In a panel of 305 by 57, this looks at
    // columns 2 to 302 and rows 2 to 54.
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// Compares only the outermost two pixels on each side, the part that InkBounds leaves out. The
// bounds come from the first image, so both must have the same size; here they are grabs of one
// panel.
bool SameBevel(const QImage& a, const QImage& b) {
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const bool ring = x < 2 || y < 2 || x >= a.width() - 2 || y >= a.height() - 2;
            if (ring && a.pixel(x, y) != b.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Where a button draws anything between its bevels, in a direction: the whole program's,
// since a painter takes its direction from there.
QRect InkBox(QPushButton* button, Qt::LayoutDirection direction) {
    QGuiApplication::setLayoutDirection(direction);
    // Puts the direction back on leaving the function, since it belongs to the whole program and
    // would otherwise carry over into the next measurement and the next test.
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QCoreApplication::sendPostedEvents(); // the direction reaches the widgets
    const QImage image = button->grab().toImage();
    // Pixels are compared whole, alpha included; rgb() gives an opaque value, which is what the
    // face has in the grabbed image.
    const QRgb face = button->palette().color(QPalette::Button).rgb();
    QRect ink;
    // Skips four pixels on each side, so that the border does not count as ink. What is left is
    // the face, the icon and the caption, and anything not of the face's exact colour is taken as
    // drawn.
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            if (image.pixel(x, y) != face) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

} // namespace

// QTest runs each private slot as a test, once for each row that the slot of the same name ending
// in _data supplies. The windows are built anew for each of those runs, so names, figures and
// edits left by one row are not there for the next.
class DialogsTest : public QObject {
    Q_OBJECT

  private slots:
    // The program's own look: its style and the faces its layout is measured for.
    void initTestCase() { ApplyClassicLook(); }
    void init() { windows_ = std::make_unique<Windows>(); }
    void cleanup() {
        windows_.reset();
        // An answer whose dialog never came must not catch the next case's dialog.
        for (QTimer* t : qApp->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
            // The list is a copy that findChildren made, so deleting the timers while going
            // through it does not disturb the loop.
            delete t;
        }
        // The help viewer is one shared instance that does not go away with the windows, so a
        // viewer opened by one test would still be visible in the next.
        HelpViewer::Instance().hide();
    }

    // The dialogs exist as soon as the main window does, and are shown and hidden rather than
    // created on demand. That is why Settings can still hold its edits from one showing to the
    // next.
    void dialogsWaitHiddenFromStartUp() {
        const QDialog* dialogs[] = {Form2, Form3, Form4, Form5};
        for (const QDialog* d : dialogs) {
            QVERIFY(d != nullptr);
            QVERIFY2(!d->isVisible(), qPrintable(d->objectName()));
            QCOMPARE(d->parentWidget(), Form1);
        }
    }

    void dialogFrames_data() {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QPoint>("position");
        QTest::newRow("about from the menu") << Opening::AboutMenu << "Form2"
                                             << "About" << QSize(329, 214) << QPoint(234, 152);
        QTest::newRow("winner message") << Opening::WinnerMessage << "Form3"
                                        << "Information" << QSize(319, 103) << QPoint(286, 219);
        QTest::newRow("draw message") << Opening::DrawMessage << "Form5"
                                      << "Information" << QSize(184, 93) << QPoint(328, 223);
        QTest::newRow("settings from the menu")
            << Opening::SettingsMenu << "Form4"
            << "Settings" << QSize(416, 236) << QPoint(217, 193);
        // Expects exactly what the row for the menu does: the shortcut is a second way to the same
        // dialog, at the same place.
        QTest::newRow("settings by Ctrl+S") << Opening::SettingsShortcut << "Form4"
                                            << "Settings" << QSize(416, 236) << QPoint(217, 193);
    }
    void dialogFrames() {
        QFETCH(Opening, opening);
        QFETCH(QString, form);
        QFETCH(QString, title);
        QFETCH(QSize, client);
        QFETCH(QPoint, position);

        // The checks run while the dialog is up. When one fails, the rest of the answer is
        // skipped, PressOk included, and the test then also fails on leftOpen.
        auto answered = Answer([&](QDialog* d) {
            QCOMPARE(d->objectName(), form);
            QCOMPARE(d->windowTitle(), title);
            QCOMPARE(d->size(), client);
            // Equal minimum, maximum and actual sizes mean that the user cannot resize the dialog.
            QCOMPARE(d->minimumSize(), client);
            QCOMPARE(d->maximumSize(), client);
            QCOMPARE(d->pos(), position);
            QCOMPARE(d->parentWidget(), Form1);
            QCOMPARE(d->windowModality(), Qt::WindowModal);
            QCOMPARE(d->windowType(), Qt::Dialog);
            const Qt::WindowFlags flags = d->windowFlags();
            QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
            QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
            // Enter presses the default button, so there must be exactly one, and it must be OK. A
            // second default, for instance on Cancel, would make the effect of Enter hard to
            // predict.
            int defaults = 0;
            for (const QPushButton* b : d->findChildren<QPushButton*>()) {
                defaults += b->isDefault() ? 1 : 0;
            }
            QCOMPARE(defaults, 1);
            QVERIFY(d->findChild<QPushButton*>("BitBtn1")->isDefault());
            PressOk(d);
        });
        Open(opening);
        QVERIFY(answered->dialog != nullptr);
        QVERIFY(!answered->leftOpen);
        QVERIFY(!answered->dialog->isVisible());
    }

    // Labels with no size measure themselves; all else is placed to the pixel.
    void controlPlaces_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("text"); // "*" when not fixed
        // Builds a row named after its form and control, as "Form4 Edit1", and turns the literals
        // into QString, because the type of each value must match its column exactly.
        auto row = [](const char* form, const char* control, const char* parent, QPoint pos,
                      QSize size, const QString& text) {
            QTest::addRow("%s %s", form, control)
                << QString(form) << QString(control) << QString(parent) << pos << size << text;
        };
        // A QSize made without arguments is invalid, and the test takes that as leave to skip the
        // size. Only the position, the parent and the text are then compared.
        const QSize measured;
        const QString mail = QString::fromUtf8(config::MailAddress);
        // Positions are relative to the parent and not to the dialog. Label5 at 128, 24 in a group
        // at 8, 8 stands at 136, 32 in the dialog.
        row("Form2", "GroupBox1", "Form2", {8, 8}, {313, 169}, "About \"Gridora\"");
        row("Form2", "Image1", "GroupBox1", {16, 32}, {105, 105}, "");
        row("Form2", "Label5", "GroupBox1", {128, 24}, measured, "Version 1.3");
        row("Form2", "Label1", "GroupBox1", {128, 40}, measured, "*");
        row("Form2", "Label3", "GroupBox1", {128, 72}, measured, "Programming and idea:");
        row("Form2", "Label4", "GroupBox1", {128, 88}, measured,
            QString::fromUtf8(config::AuthorName));
        row("Form2", "Label6", "GroupBox1", {128, 104}, measured, "Email:");
        row("Form2", "Label7", "GroupBox1", {168, 104}, measured, mail);
        row("Form2", "Label2", "GroupBox1", {64, 144}, measured, "");
        row("Form2", "BitBtn1", "Form2", {128, 184}, {75, 25}, "OK");

        row("Form3", "Panel1", "Form3", {8, 8}, {305, 57}, "*");
        row("Form3", "BitBtn1", "Form3", {120, 72}, {75, 25}, "OK");

        row("Form5", "Panel1", "Form5", {8, 8}, {169, 49}, "Draw!");
        row("Form5", "BitBtn1", "Form5", {56, 64}, {75, 25}, "OK");

        row("Form4", "Player1", "Form4", {16, 8}, {209, 105}, "Player 1");
        row("Form4", "Label1", "Player1", {16, 24}, {31, 13}, "Name:");
        row("Form4", "Edit1", "Player1", {72, 16}, {121, 21}, "Player1");
        row("Form4", "RadioGroup3", "Player1", {16, 48}, {177, 41}, "Figures");
        // The radio items are children of the player's box and not of the group drawn around them:
        // this one lies inside RadioGroup3, which covers 16 to 192 across. Which of the two gets a
        // click depends on their stacking order, and the test checks that.
        row("Form4", "RadioButton8", "Player1", {24, 64}, {65, 17}, "Crosses");
        row("Form4", "RadioButton9", "Player1", {104, 64}, {65, 17}, "Zeroes");
        row("Form4", "Player2", "Form4", {16, 120}, {209, 105}, "Player 2");
        row("Form4", "Label2", "Player2", {16, 80}, {31, 13}, "Name:");
        row("Form4", "RadioGroup1", "Player2", {16, 16}, {177, 41}, "");
        row("Form4", "Edit2", "Player2", {72, 72}, {121, 21}, "Computer");
        row("Form4", "RadioButton1", "Player2", {24, 32}, {65, 17}, "Computer");
        row("Form4", "RadioButton2", "Player2", {104, 32}, {57, 17}, "Human");
        row("Form4", "Level", "Form4", {232, 8}, {81, 105}, "Level|Easiest|Normal|Strongest");
        row("Form4", "Move", "Form4", {232, 120}, {81, 105}, "Move|Player1|Player2");
        row("Form4", "Image1", "Form4", {320, 16}, {89, 97}, "");
        row("Form4", "BitBtn3", "Form4", {320, 136}, {89, 25}, "Help");
        row("Form4", "BitBtn2", "Form4", {320, 168}, measured, "Cancel");
        row("Form4", "BitBtn1", "Form4", {320, 200}, measured, "OK");
    }
    void controlPlaces() {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QString, parent);
        QFETCH(QPoint, pos);
        QFETCH(QSize, size);
        QFETCH(QString, text);

        auto answered = Answer([&](QDialog* d) {
            // The search goes through all levels below the dialog, so a control is found inside
            // its group box too; the parent is then checked on its own.
            auto* w = d->findChild<QWidget*>(control);
            QVERIFY(w != nullptr);
            QCOMPARE(w->parentWidget()->objectName(), parent);
            QCOMPARE(w->pos(), pos);
            if (size.isValid()) {
                QCOMPARE(w->size(), size);
            }
            if (text != "*") {
                QCOMPARE(TextOf(w), text);
            }
            QVERIFY(w->isVisible());
            // A control meant for the mouse must not lie under a neighbour.
            if (qobject_cast<QAbstractButton*>(w) != nullptr ||
                qobject_cast<QLineEdit*>(w) != nullptr) {
                // Asks the dialog which widget lies deepest at the centre of the control. The
                // point has to be mapped first, since childAt expects the dialog's coordinates. A
                // part of the control itself also counts as a hit.
                QWidget* hit = d->childAt(w->mapTo(d, w->rect().center()));
                QVERIFY2(hit == w || w->isAncestorOf(hit),
                         qPrintable(hit != nullptr ? hit->objectName() : QString("nothing")));
            }
            PressOk(d);
        });
        Open(OpeningOf(form));
        QCOMPARE(answered->dialog->objectName(), form);
        QVERIFY(!answered->leftOpen);
    }

    // A right-to-left button is its left-to-right self mirrored: caption and icon centred
    // together, the icon on the right, and the caption clear of the border and the focus frame.
    void rightToLeftButtonsAreMirrored_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Help, Hebrew") << "BitBtn1" << QStringLiteral("&עזרה");
        QTest::newRow("New game, Hebrew") << "BitBtn2" << QStringLiteral("&משחק חדש");
        QTest::newRow("Close, Arabic") << "BitBtn3" << QStringLiteral("إغلا&ق");
    }
    void rightToLeftButtonsAreMirrored() {
        QFETCH(QString, button);
        QFETCH(QString, caption);
        // The buttons are those of the main window, which are visible throughout, so no dialog has
        // to be opened here.
        auto* b = Form1->findChild<QPushButton*>(button);
        QVERIFY(b != nullptr && !b->icon().isNull());
        b->setText(caption);
        // Both measurements use the same translated caption, so they differ only in direction.
        // Were the first made with the original caption, the widths could not be compared.
        const QRect ltr = InkBox(b, Qt::LeftToRight);
        const int left = ltr.left();
        const int right = ltr.right();
        QVERIFY(left < right);
        const QRect rtl = InkBox(b, Qt::RightToLeft);
        const int rtlLeft = rtl.left();
        const int rtlRight = rtl.right();
        // The mirror of column c is last - c, which also swaps the two edges. In a button 75 wide,
        // ink from 10 to 60 would be mirrored to 74 - 60 = 14 and 74 - 10 = 64.
        const int last = b->width() - 1;
        // Centring rounds down either way and a letter's sides differ: two pixels' leeway.
        QVERIFY2(std::abs(rtlLeft - (last - right)) <= 2 && std::abs(rtlRight - (last - left)) <= 2,
                 qPrintable(QStringLiteral("drawn in columns %1 to %2, the mirror is %3 to %4")
                                .arg(rtlLeft)
                                .arg(rtlRight)
                                .arg(last - right)
                                .arg(last - left)));
        // Not shifted as a pressed button's face is.
        QCOMPARE(rtl.top(), ltr.top());
        QCOMPARE(rtl.bottom(), ltr.bottom());
    }

    void messageDialogsClose_data() {
        QTest::addColumn<Opening>("opening");
        QTest::addColumn<Closing>("closing");
        const std::pair<const char*, Opening> dialogs[] = {{"about", Opening::AboutMenu},
                                                           {"winner", Opening::WinnerMessage},
                                                           {"draw", Opening::DrawMessage}};
        // Makes nine rows, three ways of closing for each of the three dialogs that only tell the
        // player something.
        for (const auto& [name, opening] : dialogs) {
            QTest::addRow("%s by OK", name) << opening << Closing::Ok;
            QTest::addRow("%s by Enter", name) << opening << Closing::Enter;
            QTest::addRow("%s by the close button", name) << opening << Closing::CloseButton;
        }
    }
    void messageDialogsClose() {
        QFETCH(Opening, opening);
        QFETCH(Closing, closing);
        auto answered = Answer([closing](QDialog* d) { Close(d, closing); });
        Open(opening);
        QVERIFY(answered->dialog != nullptr);
        QVERIFY(!answered->leftOpen);
        QVERIFY(!answered->dialog->isVisible());
        // Closing a message must end the dialog alone and leave the main window up.
        QVERIFY(Form1->isVisible());
    }

    // Measured with the faces the layout was made for; other faces run wider.
    void textsFitTheirControls_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("only");
        QTest::addColumn<QStringList>("skip");
        // The mail address is left to the next row, so that a long configured address fails under
        // its own name and does not hide the state of the other texts.
        QTest::newRow("about") << "Form2" << QStringList{} << QStringList{"Label7"};
        QTest::newRow("about mail address") << "Form2" << QStringList{"Label7"} << QStringList{};
        QTest::newRow("settings") << "Form4" << QStringList{} << QStringList{};
    }
    void textsFitTheirControls() {
        QFETCH(QString, form);
        QFETCH(QStringList, only);
        QFETCH(QStringList, skip);
        // Checked before the measuring, because a substituted face runs wider and would be
        // reported as texts that do not fit instead of as missing fonts.
        const QStringList families = QFontDatabase::families();
        QVERIFY2(families.contains("Tahoma") && families.contains("MS Sans Serif"),
                 "the layout's faces are missing: tools/setup.sh installs them (fonts-wine)");
        QStringList misfits;
        auto answered = Answer([&](QDialog* d) {
            misfits = Misfits(d, only, skip);
            PressOk(d);
        });
        Open(OpeningOf(form));
        QCOMPARE(answered->dialog->objectName(), form);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join("; ")));
    }

    void aboutMailLink_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("opensMail");
        QTest::newRow("mail address") << "Label7" << true;
        QTest::newRow("version") << "Label5" << false;
        QTest::newRow("rights notice") << "Label1" << false;
        QTest::newRow("author") << "Label4" << false;
        QTest::newRow("email caption") << "Label6" << false;
        QTest::newRow("picture") << "Image1" << false;
    }
    void aboutMailLink() {
        QFETCH(QString, control);
        QFETCH(bool, opensMail);
        // Both values start as ones that no row accepts, so the test fails if the answer never
        // gets as far as the click.
        bool stayedOpen = false;
        Qt::CursorShape cursor = Qt::BlankCursor;
        auto answered = Answer([&](QDialog* d) {
            auto* w = d->findChild<QWidget*>(control);
            QVERIFY(w != nullptr);
            cursor = w->cursor().shape();
            Click(w);
            // Noted before OK is pressed, since the dialog is hidden by the time the checks below
            // run.
            stayedOpen = d->isVisible();
            PressOk(d);
        });
        Open(Opening::AboutMenu);
        QVERIFY(answered->dialog == Form2);
        QVERIFY(!answered->leftOpen);
        QVERIFY(stayedOpen);
        QCOMPARE(cursor, opensMail ? Qt::PointingHandCursor : Qt::ArrowCursor);
        // Exactly one address is expected for the link and none for the other controls. Comparing
        // the whole list also catches a click that opens the mail twice.
        const std::vector<QUrl> expected =
            opensMail ? std::vector<QUrl>{QUrl(QStringLiteral("mailto:") +
                                               QString::fromUtf8(config::MailAddress))}
                      : std::vector<QUrl>{};
        QCOMPARE(windows_->opened, expected);
    }

    // A translated Move item longer than its control takes the room up to the group's frame
    // and no more; one that fits keeps its designed place, mirrored or not, and so does the
    // item beside it.
    void longMoveItemTakesTheRoomUpToItsFrame_data() {
        QTest::addColumn<QString>("name"); // player 1's default name, the first Move item
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<int>("width"); // 0: as wide as its text
        QTest::addColumn<bool>("fits");
        QTest::newRow("as designed") << "Player1" << false << 65 << true;
        QTest::newRow("Italian, 52 px") << "Giocatore1" << false << 0 << true;
        QTest::newRow("Ukrainian, 48 px") << QString::fromUtf8("Гравець1") << false << 0 << true;
        QTest::newRow("too long, up to the frame")
            << "Giocatore Numero Uno" << false << 70 << false;
        QTest::newRow("right to left, as designed") << "Player1" << true << 65 << true;
        QTest::newRow("right to left, widened")
            << QString::fromUtf8("Гравець1") << true << 0 << true;
        QTest::newRow("right to left, up to the frame")
            << "Giocatore Numero Uno" << true << 70 << false;
    }
    void longMoveItemTakesTheRoomUpToItsFrame() {
        QFETCH(QString, name);
        QFETCH(bool, mirrored);
        QFETCH(int, width);
        QFETCH(bool, fits);
        // Declared before the guard and the form, and so destroyed after them: the form goes
        // first, then the guard takes the translator out, and only then does the translator itself
        // end.
        Renamer renamer(name);
        // Installed before the form is built, so that its constructor already asks for the
        // translated name. The layout direction is set early for the same reason.
        QCoreApplication::installTranslator(&renamer);
        QGuiApplication::setLayoutDirection(mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        const auto restore = qScopeGuard([&renamer] {
            QCoreApplication::removeTranslator(&renamer);
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        });
        // A dialog of the test's own rather than Form4, which was built in init, before the
        // translator and the direction were in place.
        TForm4 form(nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRadioButton* item = form.Move->item(0);
        QCOMPARE(item->text(), name);
        // An item starts at 8 in a group 81 wide. As designed it is 65 wide and ends at 73; at its
        // widest, 70, it ends at 78, three pixels short of the edge. Mirrored, the widest item
        // starts at 81 - 8 - 70 = 3.
        if (width > 0) {
            QCOMPARE(item->width(), width);
        } else {
            QVERIFY2(item->width() > 65 && item->width() <= 70,
                     qPrintable(QString::number(item->width())));
        }
        // From its designed left edge, or mirrored from its right one, in a group 81 wide.
        QCOMPARE(item->geometry(),
                 QRect(mirrored ? 81 - 8 - item->width() : 8, 28, item->width(), 17));
        // Asks the style for the part of the item that is left for the text beside the round
        // indicator; the item's whole width would promise more room than there is.
        QStyleOptionButton option;
        option.initFrom(item);
        option.text = item->text();
        const QRect contents =
            item->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, item);
        // Compares the outcome with what the row says, so a name meant to be too long has to
        // overflow even at the full width. Otherwise that row would not test the limit.
        QCOMPARE(QFontMetrics(item->font()).horizontalAdvance(name) <= contents.width(), fits);
        // Expected at the same place in both directions, because an item 65 wide has equal
        // margins: 81 - 8 - 65 = 8.
        QCOMPARE(form.Move->item(1)->geometry(), QRect(8, 71, 65, 17));
    }

    // A group's name is said once, as the focus comes into the group: a pair's item is then
    // labelled by its group, a Level or Move item by none, since its frame is said as the focus
    // enters it; an item an arrow reached from another of its group is labelled by none.
    void groupNamesAreSaidOnce() {
        TForm4 form(nullptr);
        form.show();
        // A widget gets the application's focus only in an active window, so without this the
        // focus checks below would have nothing to look at.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        // Collects the names of whatever labels a widget for a screen reader. The answer depends
        // on where the focus is and where it came from, so it has to be asked at the right moment.
        const auto labels = [](QWidget* w) {
            QStringList names;
            const auto relations =
                QAccessible::queryAccessibleInterface(w)->relations(QAccessible::Label);
            for (const auto& [label, relation] : relations) {
                names << label->text(QAccessible::Name);
            }
            return names;
        };
        // Each pair leads from a control outside a group to an item inside it, so that the focus
        // enters the group as it does with Tab.
        const std::pair<QWidget*, QRadioButton*> entered[] = {
            {form.Edit1, form.RadioButton8},
            {form.Edit2, form.RadioButton1},
            {form.RadioButton1, form.Level->item(1)},
            {form.Level->item(1), form.Move->item(0)},
        };
        for (const auto& [from, item] : entered) {
            from->setFocus(Qt::TabFocusReason);
            item->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), item);
            const QWidget* group = item->parentWidget();
            if (group == form.Level || group == form.Move) {
                QCOMPARE(labels(item), QStringList{});
            } else { // the first label is the one said
                // The group of the opponent's items shows no caption, yet its name for a screen
                // reader is "Opponent".
                QCOMPARE(labels(item).value(0), item == form.RadioButton8 ? "Figures" : "Opponent");
            }
            // The arrow moves the focus to another item with the same parent. The name was said on
            // the way in, so this item must have no label any more.
            QTest::keyClick(item, Qt::Key_Down);
            QVERIFY(QApplication::focusWidget() != item);
            QCOMPARE(QApplication::focusWidget()->parentWidget(), group);
            QCOMPARE(labels(QApplication::focusWidget()), QStringList{});
        }
        // Asked with the focus elsewhere, a pair's item names its group.
        QCOMPARE(labels(form.RadioButton9).value(0), QStringLiteral("Figures"));
    }

    // The first of a pair of radio items, translated too long for its half, pushes the second
    // right, never past their frame: the second keeps its whole text inside it.
    void longFirstItemOfAPairKeepsTheSecondInside() {
        SettingsRetext retext("Crosses", QStringLiteral("Kreuze, Kreuze, Kreuze"));
        // Has to happen before the form is built, as the widths of the two items are worked out
        // from their translated texts.
        QCoreApplication::installTranslator(&retext);
        const auto restore =
            qScopeGuard([&retext] { QCoreApplication::removeTranslator(&retext); });
        TForm4 form(nullptr);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QRect first = form.RadioButton8->geometry();
        const QRect second = form.RadioButton9->geometry();
        const QRect frame = form.RadioGroup3->geometry();
        QCOMPARE(form.RadioButton8->text(), QStringLiteral("Kreuze, Kreuze, Kreuze"));
        // 104 is where the second item stands by design. It has to have moved right of that, and
        // the two must not overlap.
        QVERIFY2(second.x() > 104 && first.right() < second.left(),
                 qPrintable(QStringLiteral("first to %1, second from %2")
                                .arg(first.right())
                                .arg(second.left())));
        // The frame runs from 16 to 192, so the second item may reach 189. By design it ends at
        // 104 + 65 - 1 = 168, which lets it move 21 pixels before it has to become narrower.
        QVERIFY2(second.right() <= frame.right() - 3,
                 qPrintable(QStringLiteral("second to %1 in a frame to %2")
                                .arg(second.right())
                                .arg(frame.right())));
        QStyleOptionButton option;
        option.initFrom(form.RadioButton9);
        const QRect contents = form.RadioButton9->style()->subElementRect(
            QStyle::SE_RadioButtonContents, &option, form.RadioButton9);
        // An item pushed right could also stay inside the frame by losing part of its text. This
        // makes sure that the whole word still has room.
        QVERIFY(QFontMetrics(form.RadioButton9->font()).horizontalAdvance("Zeroes") <=
                contents.width());
    }

    void settingsShowsStartUpValues() {
        Controls shown;
        auto answered = RunSettings([&](TForm4& d) { shown = ReadControls(d); }, Closing::Cancel);
        QVERIFY(answered->dialog == Form4);
        QCOMPARE(shown, StartUpControls);
    }

    // Script: H clicks Human, C clicks Computer, t types "Bob" into the second name.
    void opponentChoiceSetsSecondName_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("human keeps the name") << "H"
                                              << "Computer" << true;
        QTest::newRow("human, a name typed") << "Ht"
                                             << "Bob" << true;
        QTest::newRow("human, a name typed, then computer") << "HtC"
                                                            << "Computer" << false;
        // Choosing Computer overwrote the typed name, so going back to Human enables the edit but
        // does not bring that name back.
        QTest::newRow("computer, then human again") << "HtCH"
                                                    << "Computer" << true;
    }
    void opponentChoiceSetsSecondName() {
        QFETCH(QString, script);
        QFETCH(QString, name2);
        QFETCH(bool, enabled);
        QString shownName;
        // Starts as the opposite of what the row expects, so an answer that never ran cannot pass
        // by chance.
        bool shownEnabled = !enabled;
        auto answered = RunSettings(
            [&](TForm4& d) {
                for (QChar step : script) {
                    if (step == 'H') {
                        Click(d.RadioButton2);
                    } else if (step == 'C') {
                        Click(d.RadioButton1);
                    } else {
                        TypeInto(d.Edit2, "Bob");
                    }
                }
                shownName = d.Edit2->text();
                shownEnabled = d.Edit2->isEnabled();
            },
            Closing::Cancel);
        QVERIFY(answered->dialog == Form4);
        QCOMPARE(shownName, name2);
        QCOMPARE(shownEnabled, enabled);
    }

    // A null name leaves its edit as it is.
    void okAppliesSettings_data() {
        QTest::addColumn<QString>("name1");
        QTest::addColumn<bool>("human");
        QTest::addColumn<QString>("name2");
        QTest::addColumn<bool>("zeroes");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("move");
        QTest::addColumn<Closing>("closing");
        QTest::addColumn<QString>("expected1");
        QTest::addColumn<QString>("expected2");
        // A null string, which the test tells from the empty one: null means that the edit is not
        // touched, while "" means that its text is deleted and the empty name applied.
        const QString keep;
        const QString longName = QString(300, 'n');
        const QString hugeName = QString(40000, 'n');
        // The spaces at both ends must survive, so names are not trimmed. The last character takes
        // two UTF-16 units and shows that such pairs come through the engine's std::string whole.
        const QString spaced = QStringLiteral(" \u540D\u524D \U0001F3B2 ");
        const QString unicode = QStringLiteral("Zo\u00EB \u03A9\u03BC\u03AD\u03B3\u03B1 "
                                               "\u540D\u524D \U0001F3B2");
        QTest::newRow("nothing changed")
            << keep << false << keep << false << 1 << 0 << Closing::Ok << "Player1"
            << "Computer";
        // Only the opponent changes. The second name stays "Computer", although a person now plays
        // under it.
        QTest::newRow("human, nothing typed")
            << keep << true << keep << false << 1 << 0 << Closing::Ok << "Player1"
            << "Computer";
        QTest::newRow("two persons on zeroes, easiest")
            << "Ann" << true << "Bob" << true << 0 << 0 << Closing::Ok << "Ann"
            << "Bob";
        QTest::newRow("two persons, player 2 first")
            << "Ann" << true << "Bob" << false << 1 << 1 << Closing::Ok << "Ann"
            << "Bob";
        QTest::newRow("first name emptied, strongest")
            << "" << false << keep << false << 2 << 0 << Closing::Ok << ""
            << "Computer";
        QTest::newRow("300-character name") << longName << false << keep << false << 1 << 0
                                            << Closing::Ok << longName << "Computer";
        // The field takes the first MaxNameLength characters.
        QTest::newRow("40000-character name")
            << hugeName << false << keep << false << 1 << 0 << Closing::Ok
            << hugeName.left(MaxNameLength) << "Computer";
        QTest::newRow("names beyond Latin-1, spaces kept")
            << unicode << true << spaced << false << 1 << 0 << Closing::Ok << unicode << spaced;
        QTest::newRow("Enter applies as OK")
            << "Eve" << false << keep << true << 0 << 0 << Closing::Enter << "Eve"
            << "Computer";
    }
    void okAppliesSettings() {
        QFETCH(QString, name1);
        QFETCH(bool, human);
        QFETCH(QString, name2);
        QFETCH(bool, zeroes);
        QFETCH(int, level);
        QFETCH(int, move);
        QFETCH(Closing, closing);
        QFETCH(QString, expected1);
        QFETCH(QString, expected2);

        auto answered = RunSettings(
            [&](TForm4& d) {
                if (!name1.isNull()) {
                    TypeInto(d.Edit1, name1);
                }
                // Clicked before the second name is typed, since the edit takes no keys until
                // then.
                if (human) {
                    Click(d.RadioButton2);
                }
                if (!name2.isNull()) {
                    TypeInto(d.Edit2, name2);
                }
                if (zeroes) {
                    Click(d.RadioButton9);
                }
                Click(d.Level->item(level));
                Click(d.Move->item(move));
            },
            closing);
        QVERIFY(answered->dialog == Form4);
        QVERIFY(!answered->leftOpen);

        const GameView g = ReadGame();
        QCOMPARE(QString::fromStdString(g.name1), expected1);
        QCOMPARE(QString::fromStdString(g.name2), expected2);
        QCOMPARE(g.figure1, zeroes ? 1 : 0);
        // The figures are set for player 1, and player 2 gets the other one.
        QCOMPARE(g.figure2, zeroes ? 0 : 1);
        QCOMPARE(g.mode, human ? 1 : 0);
        QCOMPARE(g.difficulty, level);
        QCOMPARE(g.turn, move);
        QCOMPARE(g.firstMove, move);
        // OK has started a new game in which nobody has moved yet. The one row that lets player 2
        // begin has a person there, so no computer move can have raised the count.
        QCOMPARE(g.moveNo, 1);
        QCOMPARE(g.active, 1);
        // Crosses come first and zeroes second, so the names change places when player 1 takes
        // zeroes. The third text is the player to move and the fourth the level, which is shown in
        // a game of two persons too.
        const QStringList info{zeroes ? expected2 : expected1, zeroes ? expected1 : expected2,
                               move == 0 ? expected1 : expected2,
                               QString::fromLatin1(LevelName(static_cast<std::uint8_t>(level)))};
        QCOMPARE(g.info, info);
    }

    void okAbandonsGameInProgress() {
        ClickCell(5);
        // The count starts at 1 and goes up with each move: 2 after the click and 3 after the
        // computer's reply.
        QCOMPARE(Form1->engine().State.MoveNo, 3); // the computer has answered
        // No control is touched, so this shows that OK alone starts a new game, even when the
        // settings remain the same.
        auto answered = RunSettings([](TForm4&) {}, Closing::Ok);
        QVERIFY(answered->dialog == Form4);
        const GameView g = ReadGame();
        QCOMPARE(g.moveNo, 1);
        QCOMPARE(g.active, 1);
        QCOMPARE(g.turn, 0);
        for (int k = 1; k <= 9; ++k) {
            // The engine's board and the pictures in the window are checked separately, as a mark
            // could be cleared in one and left in the other.
            QCOMPARE(g.board[static_cast<std::size_t>(k)], CellEmpty);
            QCOMPARE(g.pictures[static_cast<std::size_t>(k)], Picture::None);
        }
    }

    void computerOpensWhenMovingFirst_data() {
        QTest::addColumn<bool>("zeroes");
        QTest::addColumn<Picture>("opening");
        // The column holds player 1's choice, so false means that the person has crosses and the
        // computer therefore opens with a zero.
        QTest::newRow("computer on zeroes") << false << Picture::Zero;
        QTest::newRow("computer on crosses") << true << Picture::Cross;
    }
    void computerOpensWhenMovingFirst() {
        QFETCH(bool, zeroes);
        QFETCH(Picture, opening);
        auto answered = RunSettings(
            [&](TForm4& d) {
                if (zeroes) {
                    Click(d.RadioButton9);
                }
                // Item 1 gives the first move to player 2, who is the computer here as Human is
                // not chosen.
                Click(d.Move->item(1));
            },
            Closing::Ok);
        QVERIFY(answered->dialog == Form4);
        QVERIFY(!Form4->isVisible());
        const GameView g = ReadGame();
        int marks = 0;
        for (int k = 1; k <= 9; ++k) {
            // Counts the marks rather than looking at one cell, so the test does not depend on
            // where the computer opens, only on there being a single mark of its figure.
            const Picture p = g.pictures[static_cast<std::size_t>(k)];
            if (p != Picture::None) {
                ++marks;
                QCOMPARE(p, opening);
            }
        }
        QCOMPARE(marks, 1);
        QCOMPARE(g.moveNo, 2);
        QCOMPARE(g.turn, 0); // the person's turn
        QCOMPARE(g.active, 1);
    }

    void cancelLeavesEverythingUntouched_data() {
        QTest::addColumn<Closing>("closing");
        QTest::newRow("Cancel") << Closing::Cancel;
        QTest::newRow("Esc") << Closing::Escape;
    }
    void cancelLeavesEverythingUntouched() {
        QFETCH(Closing, closing);
        ClickCell(1); // a game in progress
        // Taken with marks on the board, so the comparison below also shows that Cancel neither
        // restarts the game nor removes a mark.
        const GameView before = ReadGame();
        auto answered = RunSettings(
            [](TForm4& d) {
                // Each setting is moved off its start-up value, level from 1 to 2 and first move
                // from 0 to 1 among them, so one that Cancel forgot to restore would show up.
                TypeInto(d.Edit1, "Zed");
                Click(d.RadioButton2);
                TypeInto(d.Edit2, "Yan");
                Click(d.RadioButton9);
                Click(d.Level->item(2));
                Click(d.Move->item(1));
            },
            closing);
        QVERIFY(answered->dialog == Form4);
        QVERIFY(!answered->leftOpen);
        QCOMPARE(ReadGame(), before);
        // Read while the dialog is hidden: the controls are already back when it closes. The
        // second showing below makes sure that opening it gives the same values.
        QCOMPARE(ReadControls(*Form4), StartUpControls);

        Controls shown;
        answered = RunSettings([&](TForm4& d) { shown = ReadControls(d); }, Closing::Cancel);
        QVERIFY(answered->dialog == Form4);
        QCOMPARE(shown, StartUpControls);
    }

    void eachCancelReturnsToItsOwnShowing() {
        // Against the start-up values only the name and the level change here. After the settings
        // applied below, every line changes something, which makes the second Cancel the harder
        // test.
        auto changeAll = [](TForm4& d) {
            TypeInto(d.Edit1, "Cid");
            Click(d.RadioButton1);
            Click(d.RadioButton8);
            Click(d.Level->item(0));
            Click(d.Move->item(0));
        };
        Controls atShow;
        auto first = RunSettings(
            [&](TForm4& d) {
                atShow = ReadControls(d);
                changeAll(d);
            },
            Closing::Cancel);
        QVERIFY(first->dialog == Form4);
        QCOMPARE(atShow, StartUpControls);
        QCOMPARE(ReadControls(*Form4), StartUpControls);

        auto apply = RunSettings(
            [](TForm4& d) {
                TypeInto(d.Edit1, "Ann");
                Click(d.RadioButton2);
                TypeInto(d.Edit2, "Bob");
                Click(d.RadioButton9);
                Click(d.Level->item(2));
                Click(d.Move->item(1));
            },
            Closing::Ok);
        QVERIFY(apply->dialog == Form4);
        const GameView applied = ReadGame();
        // Written out rather than read from the dialog, so that the next showing is compared with
        // what was typed and clicked.
        const Controls appliedControls{"Ann", "Bob", true, false, true, false, true, 2, 1};

        auto second = RunSettings(
            [&](TForm4& d) {
                atShow = ReadControls(d);
                changeAll(d);
            },
            Closing::Cancel);
        QVERIFY(second->dialog == Form4);
        // The values that Cancel goes back to are those of this showing and no longer the start-up
        // ones: had they been kept from the first showing, the comparison after it would fail.
        QCOMPARE(atShow, appliedControls);
        QCOMPARE(ReadControls(*Form4), appliedControls);
        QCOMPARE(ReadGame(), applied);
    }

    void closeButtonKeepsEditsUnapplied() {
        const GameView before = ReadGame();
        const Controls edited{"Eve", "Bob", true, false, true, false, true, 0, 1};
        auto first = RunSettings(
            [](TForm4& d) {
                TypeInto(d.Edit1, "Eve");
                Click(d.RadioButton2);
                TypeInto(d.Edit2, "Bob");
                Click(d.RadioButton9);
                Click(d.Level->item(0));
                Click(d.Move->item(1));
            },
            Closing::CloseButton);
        QVERIFY(first->dialog == Form4);
        QVERIFY(!first->leftOpen);
        // The title bar's button applies nothing, so the game is the same as before although the
        // controls now say otherwise.
        QCOMPARE(ReadGame(), before);
        QCOMPARE(ReadControls(*Form4), edited);

        // The next showing starts from the edits, so its Cancel comes back to them.
        Controls atShow;
        auto second = RunSettings(
            [&](TForm4& d) {
                atShow = ReadControls(d);
                TypeInto(d.Edit1, "Fay");
                Click(d.RadioButton1);
                Click(d.Level->item(1));
            },
            Closing::Cancel);
        QVERIFY(second->dialog == Form4);
        QCOMPARE(atShow, edited);
        QCOMPARE(ReadControls(*Form4), edited);
        QCOMPARE(ReadGame(), before);

        // OK with no further edits applies what the controls have kept since the first showing, so
        // edits left by the close button take effect here.
        auto third = RunSettings([](TForm4&) {}, Closing::Ok);
        QVERIFY(third->dialog == Form4);
        const GameView g = ReadGame();
        QCOMPARE(QString::fromStdString(g.name1), "Eve");
        QCOMPARE(QString::fromStdString(g.name2), "Bob");
        QCOMPARE(g.mode, 1);
        QCOMPARE(g.figure1, 1);
        QCOMPARE(g.figure2, 0);
        QCOMPARE(g.difficulty, 0);
        QCOMPARE(g.turn, 1);
        QCOMPARE(g.firstMove, 1);
    }

    void helpButtonKeepsSettingsOpen() {
        bool stayedOpen = false;
        auto answered = RunSettings(
            [&](TForm4& d) {
                // Help must not act as an answer to the dialog. Whether Settings is still up is
                // noted at once, before the Cancel that follows.
                Click(d.BitBtn3);
                stayedOpen = d.isVisible();
            },
            Closing::Cancel);
        QVERIFY(answered->dialog == Form4);
        QVERIFY(!answered->leftOpen);
        QVERIFY(stayedOpen);
        // Checked after Settings has closed, so the help window also has to outlast the dialog
        // that opened it.
        QVERIFY(HelpViewer::Instance().isVisible());
        QCOMPARE(HelpViewer::Instance().CurrentContext(), 15);
    }

    // Names set through Settings make a two-person game; clicks alternate between players 1
    // and 2 (against the computer only player 1's clicks are listed).
    void wonGameShowsWinner_data() {
        QTest::addColumn<bool>("twoPersons");
        QTest::addColumn<QString>("name1");
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<QString>("text");
        const QString longName = QString(300, 'W');
        const QString unicode = QStringLiteral("Zo\u00EB \u540D\u524D");
        // The last click completes the diagonal 3-5-7. The clicks in the two rows against the
        // computer are fixed, so they count on it giving the same replies in each run.
        QTest::newRow("player 1 beats the computer")
            << false << QString() << QList<int>{1, 3, 5, 7} << "Player1 has won!";
        QTest::newRow("the computer beats player 1")
            << false << QString() << QList<int>{1, 2, 5, 7} << "Computer has won!";
        // Player 1 takes 1, 2 and 3 while player 2 takes 4 and 5, so the fifth click wins the top
        // row.
        QTest::newRow("player 1 beats player 2")
            << true << "Ann" << QList<int>{1, 4, 2, 5, 3} << "Ann has won!";
        // Player 1 goes to 9 instead of completing the top row, and player 2's third mark, on 6,
        // completes 4-5-6.
        QTest::newRow("player 2 beats player 1")
            << true << "Ann" << QList<int>{1, 4, 2, 5, 9, 6} << "Bob has won!";
        QTest::newRow("empty winner name")
            << true << "" << QList<int>{1, 4, 2, 5, 3} << " has won!";
        QTest::newRow("300-character winner name")
            << true << longName << QList<int>{1, 4, 2, 5, 3} << longName + " has won!";
        QTest::newRow("winner name beyond Latin-1")
            << true << unicode << QList<int>{1, 4, 2, 5, 3} << unicode + " has won!";
    }
    void wonGameShowsWinner() {
        QFETCH(bool, twoPersons);
        QFETCH(QString, name1);
        QFETCH(QList<int>, clicks);
        QFETCH(QString, text);
        // Done before the answer below is arranged. An answer goes to the next modal dialog, and
        // here that would be Settings instead of the winner message.
        if (twoPersons) {
            StartTwoPersonGame(name1, "Bob");
        }
        QString shown;
        QSize size;
        QRect panel;
        auto answered = Answer([&](QDialog* d) {
            shown = Form3->Panel1->caption();
            size = d->size();
            panel = Form3->Panel1->geometry();
            PressOk(d);
        });
        // The message comes up inside the last click and is answered there, so the loop ends with
        // the dialog already closed.
        for (int k : clicks) {
            ClickCell(k);
        }
        QVERIFY(answered->dialog == Form3);
        QVERIFY(!answered->leftOpen);
        QCOMPARE(shown, text);
        // The size and the panel are the same for all names: a text of 300 characters must not
        // make the dialog grow.
        QCOMPARE(size, QSize(319, 103));
        QCOMPARE(panel, QRect(8, 8, 305, 57));
        QCOMPARE(int(Form1->engine().State.Active), 0);
    }

    void drawnGameShowsDraw() {
        StartTwoPersonGame("Ann", "Bob");
        QString shown;
        auto answered = Answer([&](QDialog* d) {
            shown = Form5->Panel1->caption();
            PressOk(d);
        });
        // Player 1 gets 1, 3, 4, 8 and 9 and player 2 gets 2, 5, 6 and 7. The rows read XOX, XOO
        // and OXX, which fills the board without a line for either.
        for (int k : {1, 2, 3, 5, 4, 6, 8, 7, 9}) {
            ClickCell(k);
        }
        QVERIFY(answered->dialog == Form5);
        QVERIFY(!answered->leftOpen);
        QCOMPARE(shown, "Draw!");
        QCOMPARE(int(Form1->engine().State.Active), 0);
    }

    // A text too long for one line is wrapped onto the lines the panel holds, inside its
    // bevels, with the name cut rather than the words after it.
    void winnerTextStaysInThePanel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("tooLong");
        QTest::newRow("fits") << "Ann has won!" << false;
        QTest::newRow("too long") << QString(300, 'W') + " has won!" << true;
    }
    void winnerTextStaysInThePanel() {
        QFETCH(QString, text);
        QFETCH(bool, tooLong);
        QImage blank;
        QImage written;
        auto answered = Answer([&](QDialog* d) {
            // The empty text gives a picture of the bare panel. Comparing the two grabs then shows
            // any ink on the bevel without knowing the bevel's colours.
            Form3->SetText(QString());
            blank = Form3->Panel1->grab().toImage();
            Form3->SetText(text);
            written = Form3->Panel1->grab().toImage();
            PressOk(d);
        });
        Form1->ShowWinnerMessage(text.toStdString());
        QVERIFY(answered->dialog == Form3);
        QVERIFY(!written.isNull());
        QVERIFY2(SameBevel(blank, written), "the text painted over the bevel");
        const QRect ink = InkBounds(written);
        QVERIFY(!ink.isEmpty());
        // The margins between the bevel and the ink. In a panel 305 wide the inner columns are 2
        // to 302, so ink from 100 to 204 leaves 98 on either side.
        const int left = ink.left() - 2;
        const int right = written.width() - 3 - ink.right();
        if (tooLong) {
            // Ink taller than one line proves that the text was wrapped. The last line must still
            // end with the words after the name, so whatever was cut came out of the name.
            QVERIFY(ink.height() > Form3->Panel1->fontMetrics().height());
            QVERIFY(Form3->Panel1->textRect().contains(ink));
            QVERIFY(Form3->Panel1->drawnLines().last().endsWith(QStringLiteral("has won!")));
        } else {
            QVERIFY(ink.height() <= Form3->Panel1->fontMetrics().height());
            // The left margin has to be wide as well as equal to the right one, since a text
            // filling the panel would have equal margins without being centred. Three pixels are
            // allowed for the shapes of the letters.
            QVERIFY2(left > 10 && qAbs(left - right) <= 3,
                     qPrintable(QStringLiteral("margins %1 and %2").arg(left).arg(right)));
        }
        QCOMPARE(Form3->size(), QSize(319, 103));
    }

  private:
    // Owns the windows of the current test: made in init and released in cleanup, so the global
    // Form pointers are to be used only between the two.
    std::unique_ptr<Windows> windows_;
};

} // namespace gridora::test

// Supplies main() with a QApplication, which the widgets need. The class with Q_OBJECT is defined
// in a .cpp file, so its moc file has to be included after it.
QTEST_MAIN(gridora::test::DialogsTest)
#include "dialogs_test.moc"
