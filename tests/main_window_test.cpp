// The main window as the player meets it: its controls and menu, the game played through
// its board, the banner calls, the help viewer and the hand-over of web addresses.
#include "announcer.h"
#include "gridora_config.h"
#include "gui_support.h"

#include <QCloseEvent>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>
#include <memory>

namespace gridora::test {

namespace {

// What an end-of-game message showed while it was up.
struct EndMessage {
    // Stays empty unless a message comes up, so comparing this field first tells a missing message
    // from a wrong one.
    QString dialog; // object name, empty when none came up
    // The caption of the message's panel for Form3 (a win) and Form5 (a draw); another dialog
    // leaves it empty.
    QString text;
    // Read while the message is still up. Capital letters mark the cells of the completed line, as
    // in "XXX/ox./o.o" for a won top row.
    QString board;
    bool modal = false;
};

// Counts the activations a window receives.
class ActivationCounter : public QObject {
  public:
    // Starts at zero when the filter is created, so activations from before its installation are
    // not in it.
    int count = 0;

  protected:
    // Returning false lets the event go on to the window, so counting does not change how the
    // window handles its activation.
    bool eventFilter(QObject*, QEvent* e) override {
        count += e->type() == QEvent::WindowActivate ? 1 : 0;
        return false;
    }
};

// Where the named anchor of the help document lies in the browser's viewport. An anchor
// before a heading names the heading's block; one inside text names its fragment.
QRect AnchorInViewport(QTextBrowser* browser, const QString& anchor) {
    // The cursor only turns a document position into a rectangle; the browser's own cursor and
    // scroll position stay as they are.
    QTextCursor c(browser->document());
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
        if (b.charFormat().anchorNames().contains(anchor)) {
            c.setPosition(b.position());
            // The rectangle is in viewport coordinates, so it moves with scrolling: a topic
            // scrolled off above has a negative top, one further down has a y beyond the
            // viewport's height.
            return browser->cursorRect(c);
        }
        // Anchors inside running text are not in the block's format, so the block's fragments, its
        // runs of equal formatting, are searched one by one.
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                c.setPosition(it.fragment().position());
                return browser->cursorRect(c);
            }
        }
    }
    // A default QRect is invalid, which is how callers tell a missing anchor from one that is
    // merely out of view.
    return {};
}

// Where the first link to href starts in the browser's viewport.
QRect LinkInViewport(QTextBrowser* browser, const QString& href) {
    for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            // The comparison is exact, so href needs its leading "#" for a link within the
            // document, as in "#context-50".
            if (it.fragment().charFormat().anchorHref() == href) {
                QTextCursor c(browser->document());
                // One position past the start lies behind the link's first character. At the start
                // itself the cursor stands on the border with the text before, and a click there
                // could miss the link.
                c.setPosition(it.fragment().position() + 1);
                return browser->cursorRect(c);
            }
        }
    }
    return {};
}

// The ways to start a new game. The data rows carry them as int, and the test casts them back.
enum class Trigger { MenuItem, Shortcut, Button };

} // namespace

// Qt Test runs each private slot as a test, once per row when a slot of the same name with _data
// fills a table. init() and cleanup() surround each row, so rows share no game and can run alone
// or in another order. QObject has to stay the first base, as moc demands; WindowsCase supplies
// the helpers and windows_, which records banner calls and opened addresses.
class MainWindowTest : public QObject, WindowsCase {
    Q_OBJECT

  private slots:
    void init() { Open(); }
    // This also runs after a failed row. A dialog that nobody expected is reported here, which is
    // why tests need not check for one themselves.
    void cleanup() { CloseExpectingNoStrays(); }

    void windowIsFixedAtItsPlace() {
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Gridora"));
        QCOMPARE(Form1->pos(), QPoint(143, 141));
        // Equal minimum and maximum sizes are what keep the player from resizing the window.
        QCOMPARE(Form1->minimumSize(), Form1->maximumSize());
        QVERIFY(!(Form1->windowFlags() & Qt::WindowMaximizeButtonHint));
        const QWidget* client = Form1->centralWidget();
        QCOMPARE(client->size(), QSize(487, 190));
        // QRect's bottom() is y + height - 1, hence the + 1 for the first row below. With the next
        // check it shows that the window is exactly the menu bar plus the client area, without a
        // gap or a leftover strip.
        QCOMPARE(client->y(), Form1->menuBar()->geometry().bottom() + 1);
        QCOMPARE(Form1->height(), client->geometry().bottom() + 1);
        // A name in the information panel may reach from its column, x = 136, to the box's
        // frame line at x = 228.
        QCOMPARE(Form1->NameRoom(), 92);
    }

    // Desktops pick the icon's size (task switchers, docks); the 32 px one is the drawn picture.
    void iconComesInEverySize() {
        const QIcon icon = Form1->windowIcon();
        QList<QSize> want;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            want << QSize(size, size);
        }
        // The lists are compared in order, so the sizes have to come out ascending as well as
        // complete.
        QCOMPARE(icon.availableSizes(), want);
        for (const QSize& size : want) {
            // The pixel ratio of 1.0 makes the result's size count real pixels. An icon does not
            // scale a pixmap up, so a missing size would come back smaller.
            QCOMPARE(icon.pixmap(size, 1.0).size(), size);
        }
        // Images of different formats compare as unequal even with the same picture, so both sides
        // are converted to one format first.
        QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32),
                 QImage(QStringLiteral(GRIDORA_ASSETS_DIR "/icon.xpm"))
                     .convertToFormat(QImage::Format_ARGB32));
    }

    void startsWithPlayerOneOnCrossesAgainstTheComputer() {
        QCOMPARE(Board(), QStringLiteral(".../.../..."));
        // The panel's four values in order: who has crosses, who has zeroes, who is to move, and
        // the level.
        QCOMPARE(Panel(), QStringLiteral("Player1|Computer|Player1|Normal"));
        const Game& game = Form1->engine();
        // Mode 0 is a game against the computer and 1 a game of two persons; Difficulty 1 is shown
        // as "Normal"; Figure 0 means crosses.
        QCOMPARE(int(game.State.Mode), 0);
        QCOMPARE(int(game.State.Difficulty), 1);
        QCOMPARE(int(game.State.Turn), 0);
        QCOMPARE(int(game.FirstMove), 0);
        QCOMPARE(int(PlayerOne.Figure), 0);
    }

    void focusStartsOnHelpAndTabsThroughTheButtonsAndTheBoard() {
        QCOMPARE(QApplication::focusWidget(), Form1->BitBtn1);
        ClickCell(5); // a click never gives the board the focus
        ClickCell(1);
        QCOMPARE(QApplication::focusWidget(), Form1->BitBtn1);
        QPushButton* board = Form1->SpeedButtons[1];
        // The nine cells form a single tab stop, entered here at cell 1. From Help the order is
        // New game, Close, board and back to Help.
        const QList<QWidget*> cycle{Form1->BitBtn2, Form1->BitBtn3, board, Form1->BitBtn1};
        for (QWidget* next : cycle) {
            KeyToFocus(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
        // The forward round ended on Help, so going backwards reaches the board first.
        for (QWidget* next : {board, Form1->BitBtn3, Form1->BitBtn2, Form1->BitBtn1}) {
            KeyToFocus(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void controlsSitInTheirPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("place"); // width 0: as wide and high as its text
        QTest::addColumn<QString>("caption");
        QTest::newRow("GroupBox1") << "GroupBox1"
                                   << "ClientArea" << QRect(136, 64, 233, 97) << "Information";
        const char* const captions[] = {"Crosses:", "Zeroes:",  "Move for:", "Level:",
                                        "Player1",  "Computer", "Player1",   "Normal"};
        // Labels 1 to 4 are the captions at x = 16, labels 5 to 8 their values at x = 136, in rows
        // 16 px apart. Label7 (i = 6) lands at (136, 24 + 16 * 2) = (136, 56), beside "Move for:".
        for (int i = 0; i < 8; ++i) {
            const QString name = QStringLiteral("Label%1").arg(i + 1);
            QTest::newRow(qPrintable(name))
                << name << "GroupBox1" << QRect(i < 4 ? 16 : 136, 24 + 16 * (i % 4), 0, 0)
                << captions[i];
        }
        QTest::newRow("GroupBox2") << "GroupBox2"
                                   << "ClientArea" << QRect(0, 64, 129, 121) << "Board";
        // Cells are 33 px wide but 32 px apart, so neighbours share a pixel line. Cell 6 is in
        // column 2, row 1, counted from 0, which puts it at (80, 48).
        for (int k = 1; k <= 9; ++k) {
            const QString name = QStringLiteral("SpeedButton%1").arg(k);
            QTest::newRow(qPrintable(name))
                << name << "GroupBox2"
                << QRect(16 + 32 * ((k - 1) % 3), 16 + 32 * ((k - 1) / 3), 33, 33) << "";
        }
        QTest::newRow("BitBtn1") << "BitBtn1"
                                 << "ClientArea" << QRect(376, 72, 105, 25) << "&Help";
        QTest::newRow("BitBtn2") << "BitBtn2"
                                 << "ClientArea" << QRect(376, 104, 105, 25) << "N&ew game";
        QTest::newRow("BitBtn3") << "BitBtn3"
                                 << "ClientArea" << QRect(376, 136, 105, 25) << "&Close";
        QTest::newRow("Panel1") << "Panel1"
                                << "ClientArea" << QRect(136, 176, 345, 2) << "";
    }

    void controlsSitInTheirPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, place);
        QFETCH(QString, caption);
        auto* w = Form1->findChild<QWidget*>(name);
        QVERIFY(w != nullptr);
        QVERIFY(w->isVisible());
        QCOMPARE(w->parentWidget()->objectName(), parent);
        // Label sizes depend on the font, so for them the position is fixed and the size only has
        // to match the text's own hint.
        if (place.width() == 0) {
            QCOMPARE(w->pos(), place.topLeft());
            QCOMPARE(w->size(), w->sizeHint());
        } else {
            QCOMPARE(w->geometry(), place);
        }
        // Nothing is cut off by the edge of its parent.
        QVERIFY(w->parentWidget()->rect().contains(w->geometry()));
        // A widget of another kind, such as Panel1, has no caption to compare and passes on its
        // place alone.
        if (auto* box = qobject_cast<QGroupBox*>(w)) {
            QCOMPARE(box->title(), caption);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), caption);
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            QCOMPARE(button->text(), caption);
        }
    }

    void boardButtonsNameTheirCell() {
        for (int k = 1; k <= 9; ++k) {
            // The array is indexed by cell number, 1 to 9, without shifting to 0.
            QPushButton* b = Form1->SpeedButtons[static_cast<std::size_t>(k)];
            QCOMPARE(b->objectName(), QStringLiteral("SpeedButton%1").arg(k));
            QCOMPARE(b->property("Tag").toInt(), k);
            QVERIFY(!(b->focusPolicy() & Qt::ClickFocus)); // the mouse leaves the focus alone
            // Cell 6, for example, gives 5 / 3 + 1 = 2 and 5 % 3 + 1 = 3: "Row 2, column 3".
            QCOMPARE(b->accessibleName(),
                     QStringLiteral("Row %1, column %2").arg((k - 1) / 3 + 1).arg((k - 1) % 3 + 1));
        }
    }

    // Only direct children are looked at, because y is relative to the parent: a cell inside the
    // Board box has a small y although it is drawn well below the banner's strip.
    void nothingButTheBannerAboveTheControls() {
        for (QWidget* w :
             Form1->centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->isVisible()) {
                QVERIFY2(w->y() >= 64, qPrintable(w->objectName()));
            }
        }
    }

    void menuHoldsItsItems() {
        QStringList bar;
        // An entry is its text, " >" if it opens a menu, a space and its shortcut. Help has no
        // shortcut, so its expected string ends in that space: "&Help > ".
        for (QAction* a : Form1->menuBar()->actions()) {
            bar << a->text() + (a->menu() != nullptr ? " >" : "") + " " +
                       a->shortcut().toString(QKeySequence::PortableText);
        }
        QCOMPARE(bar, QStringList({"&New Ctrl+N", "&Settings Ctrl+S", "&Help > "}));
        QStringList drop;
        for (QAction* a : Form1->Help1->actions()) {
            drop << (a->isSeparator() ? QStringLiteral("-") : a->text());
        }
        QCOMPARE(drop,
                 QStringList({"&Contents", "-", "H&ome page", "D&eveloper's site", "-", "&About"}));
    }

    void menuOpensTheDialogs_data() {
        QTest::addColumn<QString>("item"); // empty: the shortcut is pressed instead
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Settings item") << "Settings2" << QKeySequence() << "Form4";
        QTest::newRow("Ctrl+S") << "" << QKeySequence(Qt::CTRL | Qt::Key_S) << "Form4";
        QTest::newRow("About item") << "About1" << QKeySequence() << "Form2";
    }

    void menuOpensTheDialogs() {
        QFETCH(QString, item);
        QFETCH(QKeySequence, shortcut);
        QFETCH(QString, dialog);
        // A game in progress has to be there first, or a dialog that reset the board would go
        // unnoticed.
        ClickCells("5");
        bool modal = false;
        // The answer is arranged before the trigger, since it has to be ready when the dialog
        // comes up. Modality is noted in the handler, while the dialog is open.
        auto seen = Answer([&modal](QDialog* d) {
            modal = d->isModal();
            d->reject();
        });
        if (item.isEmpty()) {
            QTest::keySequence(Form1, shortcut);
        } else {
            Form1->findChild<QAction*>(item)->trigger();
        }
        // Null means that no dialog appeared. This has to be checked before the object name is
        // read through the pointer.
        QVERIFY(*seen != nullptr);
        QCOMPARE((*seen)->objectName(), dialog);
        QVERIFY(modal);
        QCOMPARE(Board(), QStringLiteral(".../ox./...")); // closing it leaves the game alone
    }

    void clicksPlaceTheMoversMarks_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("figureOne");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("panel");
        // With the fixture's clock the computer's first random cell is 4.
        QTest::newRow("computer answers a cross at once") << 0 << 0 << "5"
                                                          << ".../ox./..."
                                                          << "Anna|Computer|Anna|Normal";
        QTest::newRow("computer answers a zero at once") << 0 << 1 << "5"
                                                         << ".../xo./..."
                                                         << "Computer|Anna|Anna|Normal";
        // The computer's zero is on 4 after the first click; crosses on 5 and 1 then threaten 9,
        // and it answers there.
        QTest::newRow("computer blocks the diagonal") << 0 << 0 << "51"
                                                      << "x../ox./..o"
                                                      << "Anna|Computer|Anna|Normal";
        QTest::newRow("two persons, player 1 on crosses") << 1 << 0 << "12"
                                                          << "xo./.../..."
                                                          << "Anna|Boris|Anna|Normal";
        // Player 1 moves first even with zeroes: Anna takes 1, Boris puts a cross on 2, Anna takes
        // 3, and it is Boris's turn.
        QTest::newRow("two persons, player 1 on zeroes") << 1 << 1 << "123"
                                                         << "oxo/.../..."
                                                         << "Boris|Anna|Boris|Normal";
    }

    void clicksPlaceTheMoversMarks() {
        QFETCH(int, mode);
        QFETCH(int, figureOne);
        QFETCH(QString, clicks);
        QFETCH(QString, board);
        QFETCH(QString, panel);
        // The second argument is the level; 1 is the "Normal" that the panel strings end in.
        SetGame(mode, 1, figureOne);
        ClickCells(clicks);
        QCOMPARE(Board(), board);
        QCOMPARE(Panel(), panel);
    }

    void gameEndShowsItsMessage_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("text");
        // The computer's zeroes go to 4, then 9 against 1-5-9, then 7 against 3-5-7. That leaves 2
        // free for the person to complete 1-2-3.
        QTest::newRow("person completes the top row") << 0 << "5132"
                                                      << "XXX/ox./o.o"
                                                      << "Form3"
                                                      << "Anna has won!";
        // The same opening, but the person takes 6 instead of 2, and the computer adds 8 to its 7
        // and 9.
        QTest::newRow("computer completes the bottom row") << 0 << "5136"
                                                           << "x.x/oxx/OOO"
                                                           << "Form3"
                                                           << "Computer has won!";
        QTest::newRow("zeroes complete the middle column") << 1 << "123548"
                                                           << "xOx/xO./.O."
                                                           << "Form3"
                                                           << "Boris has won!";
        // Crosses take 1, 2, 5, 6 and 9, and the last of them completes 1-5-9. A full board must
        // be tested for a line before it is called a draw.
        QTest::newRow("the ninth mark completes a diagonal") << 1 << "132457689"
                                                             << "Xxo/oXx/ooX"
                                                             << "Form3"
                                                             << "Anna has won!";
        // Crosses end on 1, 3, 4, 8 and 9, zeroes on 2, 5, 6 and 7; neither set holds a complete
        // line.
        QTest::newRow("full board without a line") << 1 << "123546879"
                                                   << "xox/xoo/oxx"
                                                   << "Form5"
                                                   << "Draw!";
    }

    void gameEndShowsItsMessage() {
        QFETCH(int, mode);
        QFETCH(QString, clicks);
        QFETCH(QString, board);
        QFETCH(QString, dialog);
        QFETCH(QString, text);
        SetGame(mode, 1, 0);
        const EndMessage end = PlayToEnd(clicks);
        QCOMPARE(end.dialog, dialog);
        QVERIFY(end.modal);
        QCOMPARE(end.text, text);
        QCOMPARE(end.board, board); // the line is red while the message is up
        QCOMPARE(Board(), board);
        // The engine must be inactive once the game is over, not just the board drawn as finished.
        QCOMPARE(int(Form1->engine().State.Active), 0);
        if (dialog == "Form3") {
            QCOMPARE(Form3->Panel1->caption(), text);
        }
    }

    void clicksThatChangeNothing_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("cell");
        QTest::newRow("cell of the person's cross") << 0 << "5" << false << 5;
        QTest::newRow("cell of the computer's zero") << 0 << "5" << false << 4;
        QTest::newRow("taken cell, two persons") << 1 << "12" << false << 1;
        // After "5132" cell 8 is still empty, so it is the end of the game that has to turn the
        // click away, not a mark in the cell.
        QTest::newRow("empty cell after a win") << 0 << "5132" << true << 8;
        QTest::newRow("empty cell after a win, two persons") << 1 << "14253" << true << 9;
    }

    void clicksThatChangeNothing() {
        QFETCH(int, mode);
        QFETCH(QString, before);
        QFETCH(bool, ends);
        QFETCH(int, cell);
        SetGame(mode, 1, 0);
        if (ends) {
            QCOMPARE(PlayToEnd(before).dialog, QStringLiteral("Form3"));
        } else {
            ClickCells(before);
        }
        const QString board = Board();
        const QString panel = Panel();
        // A copy taken by value, so the click cannot change what is compared against.
        const TState state = Form1->engine().State;
        ClickCell(cell); // a second message would be a stray dialog
        QCOMPARE(Board(), board);
        QCOMPARE(Panel(), panel);
        QCOMPARE(Form1->engine().State.MoveNo, state.MoveNo);
        QCOMPARE(Form1->engine().State.Turn, state.Turn);
    }

    void newGameEmptiesTheBoard_data() {
        QTest::addColumn<int>("trigger");
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("ends");
        QTest::newRow("New item in mid-game") << int(Trigger::MenuItem) << "51" << false;
        QTest::newRow("Ctrl+N in mid-game") << int(Trigger::Shortcut) << "51" << false;
        QTest::newRow("New game button in mid-game") << int(Trigger::Button) << "51" << false;
        QTest::newRow("New game button after a win") << int(Trigger::Button) << "5132" << true;
    }

    void newGameEmptiesTheBoard() {
        QFETCH(int, trigger);
        QFETCH(QString, before);
        QFETCH(bool, ends);
        if (ends) {
            QCOMPARE(PlayToEnd(before).dialog, QStringLiteral("Form3"));
        } else {
            ClickCells(before);
        }
        switch (Trigger(trigger)) {
        case Trigger::MenuItem:
            // Settings1 is the action of the New item, whatever its name says; the Settings dialog
            // belongs to Settings2.
            Form1->Settings1->trigger();
            break;
        case Trigger::Shortcut:
            QTest::keyClick(Form1, Qt::Key_N, Qt::ControlModifier);
            break;
        case Trigger::Button:
            QTest::mouseClick(Form1->BitBtn2, Qt::LeftButton);
            break;
        }
        QCOMPARE(Board(), QStringLiteral(".../.../..."));
        // SetGame is not called in this test, so the players still have their default names.
        QCOMPARE(Panel(), QStringLiteral("Player1|Computer|Player1|Normal"));
        // Move numbers start at 1, so this is a game with no mark placed yet.
        QCOMPARE(Form1->engine().State.MoveNo, 1);
        ClickCell(5); // and the new game takes moves
        QCOMPARE(Board(), QStringLiteral(".../ox./..."));
    }

    void bannerShownOnFirstActivation() {
        // The window id differs from run to run, so the expected call is put together here. The
        // outer list has one entry per call, so a second showing would fail too.
        const std::vector<std::vector<std::int32_t>> expected{
            {149, 1, 0, static_cast<std::int32_t>(Form1->winId()), 0, 0, 483, 60, 1, 0, 0}};
        QCOMPARE(windows_->banner.shows, expected);
        QVERIFY(windows_->banner.closes.empty());
    }

    void bannerNotShownAgain_data() {
        QTest::addColumn<QString>("after");
        QTest::newRow("a dialog") << "dialog";
        QTest::newRow("another window was active") << "other";
        QTest::newRow("minimising and restoring") << "minimise";
        QTest::newRow("a help topic") << "help";
    }

    void bannerNotShownAgain() {
        QFETCH(QString, after);
        ActivationCounter activations;
        // Installed after init() has opened the window, so the first activation is not counted and
        // what is counted comes from the route under test.
        Form1->installEventFilter(&activations);
        QWidget other;
        if (after == "dialog") {
            auto seen = Answer(PressOk);
            Form1->About1->trigger();
            QVERIFY(*seen != nullptr);
        } else if (after == "other") {
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
        } else if (after == "minimise") {
            // The desktop hands the activation on to another window meanwhile.
            Form1->showMinimized();
            // Without this check a window that ignored the request would make the row a copy of
            // the one before it.
            QVERIFY(Form1->isMinimized());
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            Form1->showNormal();
        } else {
            QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
            QVERIFY(QTest::qWaitForWindowActive(&HelpViewer::Instance()));
        }
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        // Proves that the window was activated again. Without it, an unchanged banner count could
        // just mean that nothing had happened.
        QVERIFY(activations.count >= 1);
        QCOMPARE(windows_->banner.shows.size(), std::size_t{1});
    }

    void bannerClosedOnceWhenTheWindowCloses_data() {
        QTest::addColumn<QString>("route");
        QTest::newRow("Close button") << "button";
        QTest::newRow("Alt+C") << "mnemonic";
        QTest::newRow("close()") << "close";
        QTest::newRow("window system") << "system";
    }

    void bannerClosedOnceWhenTheWindowCloses() {
        QFETCH(QString, route);
        if (route == "button") {
            QTest::mouseClick(Form1->BitBtn3, Qt::LeftButton);
        } else if (route == "mnemonic") {
            QTest::keyClick(Form1, Qt::Key_C, Qt::AltModifier);
        } else if (route == "close") {
            Form1->close();
        } else {
            // This goes through the QWindow below the widget, the way a close request from the
            // desktop arrives, rather than through QWidget::close().
            Form1->windowHandle()->close();
        }
        // A mnemonic clicks its button once the button's press animation is over.
        QTRY_VERIFY(!Form1->isVisible());
        // A close request that arrives again, as when the caption's button is hit twice.
        QCloseEvent again;
        // sendEvent() delivers the event at once and also to a hidden window, so the close
        // handling runs a second time here.
        QApplication::sendEvent(Form1, &again);
        const std::vector<std::vector<std::int32_t>> expected{{0, 0, 0}};
        // Exactly one closing call, although two close events were handled.
        QCOMPARE(windows_->banner.closes, expected);
        QCOMPARE(windows_->banner.shows.size(), std::size_t{1});
    }

    void helpOpensAtItsTopic_data() {
        QTest::addColumn<bool>("contents");
        QTest::addColumn<int>("context");
        QTest::newRow("Help button") << false << 30;
        QTest::newRow("Help > Contents") << true << 0;
    }

    void helpOpensAtItsTopic() {
        QFETCH(bool, contents);
        QFETCH(int, context);
        // The viewer is a single instance that keeps its scroll position, so moving it elsewhere
        // first makes sure that the action under test does the scrolling.
        HelpContext(60); // scrolled away from both
        if (contents) {
            Form1->Help2->trigger();
        } else {
            QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        }
        HelpViewer& viewer = HelpViewer::Instance();
        QVERIFY(viewer.isVisible());
        QCOMPARE(viewer.CurrentContext(), context);
        QCOMPARE(viewer.LoadedPath(),
                 QDir(QCoreApplication::applicationDirPath()).filePath("gridora.hlp"));
        QTextBrowser* browser = viewer.Browser();
        QCOMPARE(browser->geometry(), viewer.rect()); // the text fills the window to its edges
        // Context 0 is the document as a whole, shown from its very top; a topic is found through
        // its "context-" anchor instead.
        if (context == 0) {
            QCOMPARE(browser->verticalScrollBar()->value(), 0);
        } else {
            const QRect anchor = AnchorInViewport(browser, "context-30");
            // The topic starts at the top of the view, not below the contents.
            QVERIFY(anchor.isValid());
            // The upper quarter counts as the top, which leaves room for margins and font
            // differences: in a viewport 400 px high the anchor has to end above y = 100.
            QVERIFY2(anchor.top() >= 0 && anchor.bottom() < browser->viewport()->height() / 4,
                     qPrintable(QStringLiteral("anchor at y %1").arg(anchor.y())));
        }
        QCOMPARE(windows_->banner.shows.size(), std::size_t{1});
    }

    // A link followed in the help shows its topic at the top of the view and says its heading.
    void followedLinkShowsItsTopic() {
        QStringList said;
        SetAnnouncer([&said](QWidget&, const QString& text) { said << text; });
        Form1->Help2->trigger();
        HelpViewer& viewer = HelpViewer::Instance();
        // Until the viewer is on the screen its text may not have its final layout, and the link's
        // rectangle would not be where the click goes.
        QVERIFY(QTest::qWaitForWindowExposed(&viewer));
        QTextBrowser* browser = viewer.Browser();
        const QRect link = LinkInViewport(browser, "#context-50");
        QVERIFY(link.isValid());
        // The topic must start out of view, or the click would not have to scroll. A missing
        // anchor passes here as well and is caught by the isValid() check after the click.
        QVERIFY(!AnchorInViewport(browser, "context-50").intersects(browser->viewport()->rect()));
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, link.center());
        const QRect anchor = AnchorInViewport(browser, "context-50");
        SetAnnouncer({});
        QVERIFY(anchor.isValid());
        QVERIFY2(anchor.top() >= 0 && anchor.bottom() < browser->viewport()->height() / 4,
                 qPrintable(QStringLiteral("anchor at y %1").arg(anchor.y())));
        // One announcement, the heading alone: neither opening the contents nor the scrolling may
        // add another.
        QCOMPARE(said, QStringList{"Two players"});
    }

    void missingHelpFileIsReportedInTheViewer() {
        // The angle brackets are deliberate: put into rich text unescaped, "<gridora>" would be
        // taken for a tag and vanish from the message.
        const QString missing = QStringLiteral("no such <gridora>.hlp");
        SetHelpFile(missing);
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        HelpViewer& viewer = HelpViewer::Instance();
        QVERIFY(viewer.isVisible());
        QVERIFY(viewer.LoadedPath().isEmpty());
        QVERIFY2(viewer.Browser()->toPlainText().contains(missing),
                 qPrintable(viewer.Browser()->toPlainText()));
        QWidgetList shown;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible()) {
                shown << w;
            }
        }
        // The main window and the viewer, so the failure was not reported in a message box on top.
        QCOMPARE(shown.size(), 2);
        QVERIFY(shown.contains(Form1) && shown.contains(&viewer));
        ClickCell(5); // the game goes on
        QCOMPARE(Board(), QStringLiteral(".../ox./..."));

        SetHelpFile(QStringLiteral("gridora.hlp")); // and help comes back with the file
        QTest::mouseClick(Form1->BitBtn1, Qt::LeftButton);
        // The viewer has to read the file again after a failed load instead of keeping its error
        // page.
        QVERIFY(!viewer.LoadedPath().isEmpty());
        QCOMPARE(viewer.CurrentContext(), 30);
    }

    void helpMenuOpensTheWebPages_data() {
        QTest::addColumn<bool>("home");
        QTest::addColumn<QString>("url");
        QTest::newRow("Home page") << true << QString::fromUtf8(config::HomeUrl);
        QTest::newRow("Developer's site") << false << QString::fromUtf8(config::SiteUrl);
    }

    void helpMenuOpensTheWebPages() {
        QFETCH(bool, home);
        QFETCH(QString, url);
        (home ? Form1->Homepage1 : Form1->Developerssite1)->trigger();
        // The whole list is compared, so an address opened twice or a second one beside it fails.
        QCOMPARE(windows_->opened, std::vector<QUrl>{QUrl(url)});
    }

  private:
    // Plays the clicks through to the end of the game, answering its message with OK.
    EndMessage PlayToEnd(const QString& clicks) {
        EndMessage end;
        // The handler writes to the local variable end, so it has to run before this function
        // returns, that is, while the clicks are being played.
        Answer([&end](QDialog* d) {
            end.dialog = d->objectName();
            end.modal = d->isModal();
            end.text = d == Form3   ? Form3->Panel1->caption()
                       : d == Form5 ? Form5->Panel1->caption()
                                    : QString();
            // The board is read before OK is pressed, so it shows what the player sees behind the
            // message.
            end.board = Board();
            PressOk(d);
        });
        // If the clicks do not finish the game, no message comes, end keeps its empty dialog name,
        // and the caller's comparison fails.
        ClickCells(clicks);
        return end;
    }
};

} // namespace gridora::test

// Supplies main() with a QApplication, which the widgets need. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(gridora::test::MainWindowTest)
#include "main_window_test.moc"
