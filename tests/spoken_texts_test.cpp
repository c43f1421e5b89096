// What a screen reader is told during real games on the main window, in English and German:
// each sentence kind, recorded where the announcer would hand it over, and the result
// messages read as a screen reader reads an alert.
#include "announcer.h"
#include "gui_support.h"
#include "languages.h"

#include <QAccessible>
#include <QMenuBar>
#include <QScopeGuard>
#include <algorithm>

namespace gridora::test {

namespace {
// An alert as a screen reader reads it: its title, then its texts from the top left.
QString AlertText(QDialog* d) {
    // Qt's accessibility cache owns these interfaces, so the vector holds plain pointers and
    // nothing is deleted here.
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(d);
    std::vector<QAccessibleInterface*> texts;
    for (int i = 0; i < alert->childCount(); ++i) {
        QAccessibleInterface* child = alert->child(i);
        // The role leaves out buttons, and a label that exists but is hidden is skipped too, since
        // a reader would not speak it.
        if (child->role() == QAccessible::StaticText && !child->state().invisible) {
            texts.push_back(child);
        }
    }
    // Child order need not match the layout, so the texts are sorted by screen position: y
    // decides, and x only when y is equal. A text at x 200, y 10 is read before one at x 20, y 40.
    std::sort(texts.begin(), texts.end(), [](QAccessibleInterface* a, QAccessibleInterface* b) {
        return std::pair(a->rect().y(), a->rect().x()) < std::pair(b->rect().y(), b->rect().x());
    });
    QStringList said;
    for (QAccessibleInterface* t : texts) {
        said << t->text(QAccessible::Name);
    }
    // A message becomes one entry however many texts it holds: the title "Information" with two
    // texts gives "Information: Cross, row 1, column 3. | Player1 has won!".
    return alert->text(QAccessible::Name) + QStringLiteral(": ") + said.join(QStringLiteral(" | "));
}
} // namespace

// said_ is filled from two sources, the announcer set in each test and the result messages read in
// Play, so comparing it also checks the order between them. It outlives a test row, which is why
// the tests empty it before they open the windows. QObject has to stay the first base, as moc
// requires.
class SpokenTextsTest : public QObject, WindowsCase {
    Q_OBJECT

    QStringList said_;

    // Waits until the window is back, as the desktop hands it back after a message, with
    // nothing held for it.
    static void Settle() {
        if (!Form1->isActiveWindow()) {
            Form1->activateWindow();
        }
        // Activation is up to the window system and may come late, so both conditions are polled.
        // On a timeout the macro records the failure and returns from this function alone.
        QTRY_VERIFY(Form1->isActiveWindow() && QApplication::activeModalWidget() == nullptr);
        // Delivers what is already queued, so that a sentence passed on by a posted event is in
        // said_ before the next step adds its own.
        QCoreApplication::sendPostedEvents();
    }

    // "5" is the key 5, "c5" a click on cell 5, "I" the status key, "N" Ctrl+N. A result
    // message is read and closed with Enter.
    void Play(const QStringList& steps) {
        // A string that fits none of the forms presses nothing and reports nothing; a slip in the
        // table shows up only as a missing sentence when the lists are compared.
        for (const QString& step : steps) {
            if (step.size() == 1 && step[0].isDigit()) {
                // Answer comes before the key because a message that blocks until it is closed
                // would keep keyClick from returning. Only this branch sets it up, so a move that
                // ends the game has to be written as a key such as "8", not as the click "c8".
                auto seen = Answer([this](QDialog* d) {
                    said_ << AlertText(d);
                    QTest::keyClick(d, Qt::Key_Return);
                });
                // The codes of the digit keys follow one another, so Key_0 plus 5 is Key_5.
                QTest::keyClick(Form1, static_cast<Qt::Key>(Qt::Key_0 + step.toInt()));
            } else if (step.startsWith(u'c')) {
                ClickCell(step.mid(1).toInt());
            } else if (step == QLatin1String("I")) {
                QTest::keyClick(Form1, Qt::Key_I);
            } else if (step == QLatin1String("N")) {
                QTest::keyClick(Form1, Qt::Key_N, Qt::ControlModifier);
            }
            Settle();
        }
    }

  private slots:
    // Qt Test runs this after each data row, a failed one included. The windows close first, while
    // their recorder and language are still in place; then both are reset, so that an English row
    // after a German one does not inherit its texts.
    void cleanup() {
        CloseExpectingNoStrays();
        SetAnnouncer({});
        RemoveTranslations();
    }

    void gamesAreSpoken_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QStringList>("steps");
        // One entry for each announced sentence or message. A move that ends the game gets no
        // sentence of its own, as its mark is part of the message, and a win adds the line
        // afterwards: five steps to a win give six entries, nine steps to a draw give nine.
        QTest::addColumn<QStringList>("heard");
        struct Row {
            const char* name;
            const char* setup; // "two": two persons; "first": the computer opens
            QStringList steps;
            QStringList en;
            QStringList de;
        };
        // Cells count from 1 along the rows, so key 8 is row 3, column 2: 7 / 3 = 2 and 7 % 3 = 1,
        // each plus one. Games against the computer rely on fixed replies: to 2, 3, 7 and 8 it
        // answers 4, 1, 5 and 9, and wins with 1, 5, 9. If its play changes, these rows change
        // too. Key 9 after that end hits a taken square, yet the expected answer is that the game
        // is over, which therefore takes precedence.
        const Row rows[] = {
            {"start-up",
             "",
             {},
             {"New game. Move for: Player1."},
             {"Neues Spiel. Am Zug: Spieler1."}},
            {"own mark, the reply, whose move",
             "",
             {"5"},
             {"Cross, row 2, column 2. Zero, row 2, column 1. Move for: Player1."},
             {"Kreuz, Zeile 2, Spalte 2. Kreis, Zeile 2, Spalte 1. Am Zug: Spieler1."}},
            {"a click says the same as a key",
             "",
             {"c9"},
             {"Cross, row 3, column 3. Zero, row 2, column 1. Move for: Player1."},
             {"Kreuz, Zeile 3, Spalte 3. Kreis, Zeile 2, Spalte 1. Am Zug: Spieler1."}},
            {"a taken square",
             "",
             {"5", "4"},
             {"Cross, row 2, column 2. Zero, row 2, column 1. Move for: Player1.",
              "Row 2, column 1 is taken."},
             {"Kreuz, Zeile 2, Spalte 2. Kreis, Zeile 2, Spalte 1. Am Zug: Spieler1.",
              "Zeile 2, Spalte 1 ist besetzt."}},
            {"the status key",
             "",
             {"I"},
             {"Crosses: Player1. Zeroes: Computer. Move for: Player1. Level: Normal."},
             {"Kreuze: Spieler1. Kreise: Computer. Am Zug: Spieler1. Stufe: Normal."}},
            {"the status of two persons has no level",
             "two",
             {"I"},
             {"Crosses: Player1. Zeroes: Computer. Move for: Player1."},
             {"Kreuze: Spieler1. Kreise: Computer. Am Zug: Spieler1."}},
            {"a new game the computer opens",
             "first",
             {"N"},
             {"New game. Zero, row 2, column 1. Move for: Player1."},
             {"Neues Spiel. Kreis, Zeile 2, Spalte 1. Am Zug: Spieler1."}},
            {"a win: the last mark with the result, the line after OK",
             "two",
             {"1", "4", "2", "5", "3"},
             {"Cross, row 1, column 1. Move for: Computer.",
              "Zero, row 2, column 1. Move for: Player1.",
              "Cross, row 1, column 2. Move for: Computer.",
              "Zero, row 2, column 2. Move for: Player1.",
              "Information: Cross, row 1, column 3. | Player1 has won!",
              "Winning line: row 1, column 1; row 1, column 2; row 1, column 3."},
             {"Kreuz, Zeile 1, Spalte 1. Am Zug: Computer.",
              "Kreis, Zeile 2, Spalte 1. Am Zug: Spieler1.",
              "Kreuz, Zeile 1, Spalte 2. Am Zug: Computer.",
              "Kreis, Zeile 2, Spalte 2. Am Zug: Spieler1.",
              "Information: Kreuz, Zeile 1, Spalte 3. | Spieler1 hat gewonnen!",
              "Gewinnreihe: Zeile 1, Spalte 1; Zeile 1, Spalte 2; Zeile 1, Spalte 3."}},
            {"the computer's win: both last marks with the result",
             "",
             {"2", "3", "7", "8"},
             {"Cross, row 1, column 2. Zero, row 2, column 1. Move for: Player1.",
              "Cross, row 1, column 3. Zero, row 1, column 1. Move for: Player1.",
              "Cross, row 3, column 1. Zero, row 2, column 2. Move for: Player1.",
              "Information: Cross, row 3, column 2. Zero, row 3, column 3. | Computer has won!",
              "Winning line: row 1, column 1; row 2, column 2; row 3, column 3."},
             {"Kreuz, Zeile 1, Spalte 2. Kreis, Zeile 2, Spalte 1. Am Zug: Spieler1.",
              "Kreuz, Zeile 1, Spalte 3. Kreis, Zeile 1, Spalte 1. Am Zug: Spieler1.",
              "Kreuz, Zeile 3, Spalte 1. Kreis, Zeile 2, Spalte 2. Am Zug: Spieler1.",
              "Information: Kreuz, Zeile 3, Spalte 2. Kreis, Zeile 3, Spalte 3. | "
              "Computer hat gewonnen!",
              "Gewinnreihe: Zeile 1, Spalte 1; Zeile 2, Spalte 2; Zeile 3, Spalte 3."}},
            {"after the end: a refusal and the status",
             "",
             {"2", "3", "7", "8", "9", "I"},
             {"Cross, row 1, column 2. Zero, row 2, column 1. Move for: Player1.",
              "Cross, row 1, column 3. Zero, row 1, column 1. Move for: Player1.",
              "Cross, row 3, column 1. Zero, row 2, column 2. Move for: Player1.",
              "Information: Cross, row 3, column 2. Zero, row 3, column 3. | Computer has won!",
              "Winning line: row 1, column 1; row 2, column 2; row 3, column 3.",
              "The game is over.",
              "Crosses: Player1. Zeroes: Computer. The game is over. Level: Normal."},
             {"Kreuz, Zeile 1, Spalte 2. Kreis, Zeile 2, Spalte 1. Am Zug: Spieler1.",
              "Kreuz, Zeile 1, Spalte 3. Kreis, Zeile 1, Spalte 1. Am Zug: Spieler1.",
              "Kreuz, Zeile 3, Spalte 1. Kreis, Zeile 2, Spalte 2. Am Zug: Spieler1.",
              "Information: Kreuz, Zeile 3, Spalte 2. Kreis, Zeile 3, Spalte 3. | "
              "Computer hat gewonnen!",
              "Gewinnreihe: Zeile 1, Spalte 1; Zeile 2, Spalte 2; Zeile 3, Spalte 3.",
              "Das Spiel ist vorbei.",
              "Kreuze: Spieler1. Kreise: Computer. Das Spiel ist vorbei. Stufe: Normal."}},
            {"a draw: the last mark with the result, nothing after OK",
             "two",
             {"1", "2", "3", "5", "4", "6", "8", "7", "9"},
             {"Cross, row 1, column 1. Move for: Computer.",
              "Zero, row 1, column 2. Move for: Player1.",
              "Cross, row 1, column 3. Move for: Computer.",
              "Zero, row 2, column 2. Move for: Player1.",
              "Cross, row 2, column 1. Move for: Computer.",
              "Zero, row 2, column 3. Move for: Player1.",
              "Cross, row 3, column 2. Move for: Computer.",
              "Zero, row 3, column 1. Move for: Player1.",
              "Information: Cross, row 3, column 3. | Draw!"},
             {"Kreuz, Zeile 1, Spalte 1. Am Zug: Computer.",
              "Kreis, Zeile 1, Spalte 2. Am Zug: Spieler1.",
              "Kreuz, Zeile 1, Spalte 3. Am Zug: Computer.",
              "Kreis, Zeile 2, Spalte 2. Am Zug: Spieler1.",
              "Kreuz, Zeile 2, Spalte 1. Am Zug: Computer.",
              "Kreis, Zeile 2, Spalte 3. Am Zug: Spieler1.",
              "Kreuz, Zeile 3, Spalte 2. Am Zug: Computer.",
              "Kreis, Zeile 3, Spalte 1. Am Zug: Spieler1.",
              "Information: Kreuz, Zeile 3, Spalte 3. | Unentschieden!"}},
            {"a new game after the end",
             "two",
             {"1", "4", "2", "5", "3", "N"},
             {"Cross, row 1, column 1. Move for: Computer.",
              "Zero, row 2, column 1. Move for: Player1.",
              "Cross, row 1, column 2. Move for: Computer.",
              "Zero, row 2, column 2. Move for: Player1.",
              "Information: Cross, row 1, column 3. | Player1 has won!",
              "Winning line: row 1, column 1; row 1, column 2; row 1, column 3.",
              "New game. Move for: Player1."},
             {"Kreuz, Zeile 1, Spalte 1. Am Zug: Computer.",
              "Kreis, Zeile 2, Spalte 1. Am Zug: Spieler1.",
              "Kreuz, Zeile 1, Spalte 2. Am Zug: Computer.",
              "Kreis, Zeile 2, Spalte 2. Am Zug: Spieler1.",
              "Information: Kreuz, Zeile 1, Spalte 3. | Spieler1 hat gewonnen!",
              "Gewinnreihe: Zeile 1, Spalte 1; Zeile 1, Spalte 2; Zeile 1, Spalte 3.",
              "Neues Spiel. Am Zug: Spieler1."}},
        };
        // Both languages share the steps, so each game appears twice, for example as "en: a taken
        // square" and "de: a taken square". An empty language stands for English.
        for (const Row& row : rows) {
            QTest::addRow("en: %s", row.name) << QString() << row.setup << row.steps << row.en;
            QTest::addRow("de: %s", row.name) << "de" << row.setup << row.steps << row.de;
        }
    }
    void gamesAreSpoken() {
        QFETCH(QString, language);
        QFETCH(QString, setup);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, heard);
        // Translations and recorder both go in before Open, so that the start-up sentence is
        // already in the right language and is caught.
        InstallTranslations(language);
        // QCOMPARE returns from the lambda alone: a sentence for another window fails the test and
        // is not recorded.
        SetAnnouncer([this](QWidget& window, const QString& text) {
            QCOMPARE(&window, Form1);
            said_ << text;
        });
        said_.clear();
        Open();
        // The start-up sentence comes once the window is up.
        QTRY_COMPARE(said_.size(), 1);
        // The row without steps or setup checks the start-up sentence itself, so it is kept there.
        // Elsewhere it is dropped, and heard begins with the first step.
        if (!steps.isEmpty() || !setup.isEmpty()) {
            said_.clear();
        }
        // A reference, so the writes below change the game in progress. Both fields are set in
        // each row, whatever they held before.
        Game& game = Form1->engine();
        game.State.Mode = setup == QLatin1String("two") ? 1 : 0;
        // The game under way is not restarted here, so the "first" row needs its "N" step before
        // zero opens on cell 4.
        game.FirstMove = setup == QLatin1String("first") ? 1 : 0;
        Play(steps);
        // The whole list is compared, so an extra sentence fails as surely as a missing one.
        QCOMPARE(said_, heard);
    }

    // Refusals the board cannot bring about by itself in a real game.
    void notYourTurnIsSaid() {
        said_.clear();
        SetAnnouncer([this](QWidget&, const QString& text) { said_ << text; });
        Open();
        QTRY_COMPARE(said_.size(), 1);
        said_.clear();
        // Set after the start-up sentence, so the game opens normally and only the key meets the
        // changed turn. The single expected entry also shows that no mark or reply is announced.
        Form1->engine().State.Turn = 1;
        Play({"5"});
        QCOMPARE(said_, QStringList{"It is not your turn."});
    }

    // A screen reader that connects after the first activation, as the toolkit's bridge often
    // does, still hears the start-up sentence.
    void startUpIsSpokenToALateScreenReader() {
        SetAnnouncer({});
        // With accessibility already on, the reader would not be late and the case would prove
        // nothing, so it stops here.
        QVERIFY(!QAccessible::isActive());
        said_.clear();
        Open();
        QCOMPARE(windows_->banner.shows.size(), std::size_t{1}); // activated: nobody heard it
        // The recorder has to be in place before accessibility is switched on, or the held
        // sentence could go out unrecorded.
        SetAnnouncer([this](QWidget&, const QString& text) { said_ << text; });
        QAccessible::setActive(true);
        // Runs on every way out, including the early return of a failed QTRY_COMPARE, so later
        // tests do not start with accessibility switched on.
        const auto inactive = qScopeGuard([] { QAccessible::setActive(false); });
        QTRY_COMPARE(said_, QStringList{"New game. Move for: Player1."});
    }

    // The Help menu is named as it opens, its mnemonic left out of its own name;
    // a screen reader says only the item it opens on, so the game says the menu.
    void helpMenuIsNamed_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heard");
        // The two texts are listed separately because the word for the menu has no fixed place: it
        // follows in "Help menu" and leads in "Menü Hilfe".
        QTest::newRow("en") << QString() << "Help"
                            << "Help menu";
        QTest::newRow("de") << "de"
                            << "Hilfe"
                            << "Menü Hilfe";
        // Here the brackets must vanish along with the mnemonic, not just its marker.
        QTest::newRow("ja: mnemonic in brackets") << "ja"
                                                  << "ヘルプ"
                                                  << "ヘルプメニュー";
        // Here only the marker may go, as the letter belongs to the word. The spoken form also
        // adds an article to the name, so it is not simply the name plus a word.
        QTest::newRow("ar: mnemonic inside the word") << "ar"
                                                      << "تعليمات"
                                                      << "قائمة التعليمات";
    }
    void helpMenuIsNamed() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(QString, heard);
        InstallTranslations(language);
        SetAnnouncer([this](QWidget&, const QString& text) { said_ << text; });
        said_.clear();
        Open();
        QCOMPARE(QAccessible::queryAccessibleInterface(Form1->Help1)->text(QAccessible::Name),
                 name);
        QTRY_COMPARE(said_.size(), 1); // the start-up sentence
        // Leaves only what the opening of the menu says for the comparison below.
        said_.clear();
        Form1->menuBar()->setActiveAction(Form1->Help1->menuAction()); // as its mnemonic does
        QTRY_VERIFY(Form1->Help1->isVisible());
        QCOMPARE(said_, QStringList{heard});
        // An open popup keeps hold of keyboard and mouse, so it is closed before cleanup closes
        // the windows.
        Form1->Help1->close();
        QTRY_VERIFY(!Form1->Help1->isVisible());
    }
};

} // namespace gridora::test

// The moc output is included after the class because a Q_OBJECT class defined in a source file
// needs its full definition there.
QTEST_MAIN(gridora::test::SpokenTextsTest)
#include "spoken_texts_test.moc"
