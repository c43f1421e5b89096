// The program in every language it ships: the language chosen from the locale, every window
// opened translated, and every text measured against the control that shows it, since the
// layout does not grow.
#include "fonts.h"
#include "game_texts.h"
#include "gui_support.h"
#include "help_place.h"
#include "languages.h"
#include "text_fit.h"

#include <QAction>
#include <QDir>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTextBrowser>

namespace gridora::test {

namespace {
/// What does not fit in one window, one line each.
QStringList Overflows(QWidget* window) {
    return MeasureTexts(window).overflows;
}

/// With GRIDORA_LANGUAGE_SHOTS=DIR, saves what the window looks like, to look at by eye.
void Keep(QWidget* window, const QString& language, const QString& what) {
    // With the variable unset or empty nothing is saved, so the calls can stay in an ordinary run.
    const QString dir = qEnvironmentVariable("GRIDORA_LANGUAGE_SHOTS");
    if (!dir.isEmpty()) {
        // The empty code stands for English throughout these tests, so the main window is saved as
        // main-en.png, or main-pt_BR.png for Brazilian.
        const QString tag = language.isEmpty() ? QStringLiteral("en") : language;
        window->grab().save(QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(what, tag)));
    }
}

/// The menu bar's items must all stand on the one line the window leaves them.
QStringList MenuOverflows(QMainWindow* window) {
    QStringList found;
    QMenuBar* bar = window->menuBar();
    for (QAction* action : bar->actions()) {
        const QRect r = bar->actionGeometry(action);
        // QRect::right() is x + width - 1, so in a bar 487 wide an item may end at 486 but not at
        // 487. A top below 0 pixels means the bar wrapped the item to a second row, and an empty
        // rectangle means it got no place at all.
        if (r.isEmpty() || r.right() >= bar->width() || r.top() > 0) {
            found << QStringLiteral("menu bar \"%1\" at %2,%3 does not fit")
                         .arg(action->text())
                         .arg(r.x())
                         .arg(r.y());
        }
    }
    return found;
}

// One control's position, with what is needed to work out its mirror image. The rectangle is in
// the parent's coordinates, as QWidget::geometry() gives it, except for the shift Places() makes
// for the main window's central widget.
struct Placed {
    QString where;
    QRect rect;
    // The mirror is taken inside the parent, so its width is kept along with the rectangle.
    int parentWidth;
    bool sizedByFont; // a label's size and the menu bar's height follow the face
};

/// Where every visible control of every window is, in the order the windows make them.
std::vector<Placed> Places() {
    // The windows are built anew on each call, under the language and layout direction in force at
    // that moment. They go when the function returns, so the result holds plain values and no
    // pointers to widgets.
    Windows windows;
    std::vector<Placed> places;
    for (QWidget* window : std::initializer_list<QWidget*>{Form1, Form2, Form3, Form4, Form5}) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window)) {
            // QVERIFY leaves its function with a bare return, which a function that returns a
            // vector cannot do, so a window that does not show is only warned about here.
            qWarning("%s was not shown", qPrintable(window->objectName()));
        }
        // The search goes down through all levels. rightToLeftWindowsAreMirrored() matches the
        // lists of several calls by index, so the order has to be the same on each call; it
        // compares the names as well to make sure.
        for (const QWidget* w : window->findChildren<QWidget*>()) {
            // Asks whether the control would be seen with its window shown, so controls hidden by
            // design are left out of the list.
            if (!w->isVisibleTo(window)) {
                continue;
            }
            QRect rect = w->geometry();
            if (w == Form1->centralWidget()) {
                // The bar's height follows the font and may differ between languages. Taking it
                // off leaves a position that can be compared: with a bar 20 high, a central widget
                // at y 20 is recorded at 0.
                rect.translate(0, -Form1->menuBar()->height()); // it starts below the bar
            }
            places.push_back({Where(w), rect, w->parentWidget()->width(),
                              qobject_cast<const QLabel*>(w) != nullptr || w == Form1->menuBar()});
        }
        if (window != Form1) {
            window->hide();
        }
    }
    return places;
}
} // namespace

// Qt Test runs each test slot once for every row that the slot of the same name ending in _data
// adds, and calls cleanup() after each row.
class LanguagesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        // A fixed style and the registered fonts come before any window is made, so that the
        // measured sizes do not depend on the desktop the test runs on.
        QApplication::setStyle(QStringLiteral("Windows"));
        RegisterLayoutFonts();
        // Several tests take their rows from AvailableLanguages(). If the translations were not
        // found they would run for English alone and still pass, so a short list stops the run
        // here and the message shows what was found.
        QVERIFY2(AvailableLanguages().size() >= 14, qPrintable(AvailableLanguages().join(u' ')));
    }
    // Runs after a failed row too, so the language one row installs does not reach the next.
    // rightToLeftWindowsAreMirrored() counts on this, as it takes its English positions before it
    // installs anything.
    void cleanup() { RemoveTranslations(); }

    void languageFollowsTheLocale_data() {
        // The preferred languages come as tags with the most wanted first, next to the name of the
        // messages locale. An empty result means the program's own English.
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("want");
        const QStringList shipped{"de", "fr", "pt_BR"};
        QTest::newRow("German desktop") << QStringList{"de-DE", "de-Latn-DE", "de"} << "de_DE.UTF-8"
                                        << "de";
        QTest::newRow("Austrian: region falls back to the language")
            << QStringList{"de-AT", "de-Latn-AT"} << "de_AT.UTF-8"
            << "de";
        QTest::newRow("LANGUAGE list: first shipped one wins")
            << QStringList{"sv", "sv-Latn-SE", "fr", "fr-FR"} << "sv_SE.UTF-8"
            << "fr";
        QTest::newRow("English before German stays English")
            << QStringList{"en", "en-US", "de", "de-DE"} << "en_US.UTF-8"
            << "";
        QTest::newRow("British English") << QStringList{"en-GB", "en-Latn-GB"} << "en_GB"
                                         << "";
        QTest::newRow("C locale") << QStringList{"C"} << "C"
                                  << "";
        QTest::newRow("C.UTF-8") << QStringList{"C"} << "C.UTF-8"
                                 << "";
        QTest::newRow("C messages override LANGUAGE, as in gettext")
            << QStringList{"de", "de-DE"} << "C"
            << "";
        QTest::newRow("POSIX") << QStringList{"de"} << "POSIX"
                               << "";
        QTest::newRow("region-specific file") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR"
                                              << "pt_BR";
        // Neither pt_PT nor a plain pt is in the list of shipped languages, so another region's
        // file is taken in preference to English.
        QTest::newRow("Portugal gets the one Portuguese shipped, Brazil's")
            << QStringList{"pt-PT", "pt-Latn-PT"} << "pt_PT"
            << "pt_BR";
        // The order of the user's languages counts for more than the closeness of the match: fr
        // would match exactly, but it comes after Portuguese.
        QTest::newRow("Portuguese before French, still Brazil's")
            << QStringList{"pt-PT", "pt-Latn-PT", "fr-FR", "fr"} << "pt_PT.UTF-8"
            << "pt_BR";
        // zh_CN is among the languages offered, so the empty result shows that sharing the code zh
        // is not enough when the script is Hant.
        QTest::newRow("Taiwan: simplified characters are not its script")
            << QStringList{"zh-TW", "zh-Hant-TW", "zh-Hant"} << "zh_TW.UTF-8"
            << "";
        // There is no zh_SG to find; the Hans script is what leads to zh_CN, where the region
        // differs just as it does for Taiwan.
        QTest::newRow("Singapore writes simplified characters")
            << QStringList{"zh-SG", "zh-Hans-SG", "zh-Hans"} << "zh_SG.UTF-8"
            << "zh_CN";
        // qaa to qtz and the regions QM to QZ are kept for private use: no language takes them.
        QTest::newRow("nothing shipped") << QStringList{"qaa-QM", "qaa"} << "qaa_QM.UTF-8"
                                         << "";
        // An empty list and an empty locale name have to end in English too.
        QTest::newRow("nothing at all") << QStringList{} << ""
                                        << "";
    }
    void languageFollowsTheLocale() {
        QFETCH(QStringList, preferred);
        QFETCH(QString, messages);
        QFETCH(QString, want);
        // The shipped languages are written out here instead of taken from AvailableLanguages(),
        // so a new translation does not change what the rows expect.
        QCOMPARE(ChooseLanguage(preferred, messages, {"de", "fr", "pt_BR", "zh_CN"}), want);
    }

    // The environment read as the C library reads it: LC_ALL over LC_MESSAGES over LANG for
    // the messages locale, LANGUAGE's list unless that locale is C; unknown entries skipped, C
    // only where it is written.
    void languageFollowsTheEnvironment_data() {
        // The four inputs are the values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order.
        // An empty string means the variable is unset for the row, not set to nothing.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("messages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("want");
        QTest::newRow("unknown code, then German") << "tlh:de"
                                                   << ""
                                                   << ""
                                                   << "de_DE.UTF-8"
                                                   << "de";
        // The first two entries match nothing and are passed over, then fr_CA falls back to fr.
        // LANG names German, which is shipped, but the list goes before it.
        QTest::newRow("two unknown codes, then French") << "tlh:xx_YY:fr_CA"
                                                        << ""
                                                        << ""
                                                        << "de_DE.UTF-8"
                                                        << "fr";
        // German is shipped and named by LANG, yet the result is English: a LANGUAGE list that is
        // set replaces the messages locale, and running out of entries does not lead back to it.
        QTest::newRow("only unknown codes") << "tlh"
                                            << ""
                                            << ""
                                            << "de_DE.UTF-8"
                                            << "";
        // A C in the list is a choice of English and ends the search, so the de after it is not
        // reached, while the unknown code before it is merely skipped.
        QTest::newRow("C written in the list") << "tlh:C:de"
                                               << ""
                                               << ""
                                               << "de_DE.UTF-8"
                                               << "";
        QTest::newRow("POSIX written in the list") << "POSIX:de"
                                                   << ""
                                                   << ""
                                                   << "fr_FR"
                                                   << "";
        // Empty entries at the start, in the middle and at the end are passed over; they count
        // neither as C nor as the end of the list.
        QTest::newRow("empty entries") << "::tlh::pt_BR:"
                                       << ""
                                       << ""
                                       << "de_DE"
                                       << "pt_BR";
        // The codeset and the modifier are dropped, which leaves de_AT, and that falls back to de.
        QTest::newRow("codeset and modifier") << "de_AT.UTF-8@euro"
                                              << ""
                                              << ""
                                              << "fr_FR"
                                              << "de";
        QTest::newRow("no LANGUAGE: the messages locale") << ""
                                                          << ""
                                                          << ""
                                                          << "fr_FR.UTF-8"
                                                          << "fr";
        QTest::newRow("LANGUAGE ignored under LANG=C") << "de"
                                                       << ""
                                                       << ""
                                                       << "C"
                                                       << "";
        // LC_ALL hides the German LANG, and C.UTF-8 counts as C in spite of its codeset, so the
        // LANGUAGE list is switched off as well.
        QTest::newRow("LANGUAGE ignored under LC_ALL=C.UTF-8") << "de"
                                                               << "C.UTF-8"
                                                               << ""
                                                               << "de_DE"
                                                               << "";
        // With none of the three locale variables set the messages locale is C, which switches
        // LANGUAGE off.
        QTest::newRow("LANGUAGE ignored with no locale at all") << "de"
                                                                << ""
                                                                << ""
                                                                << ""
                                                                << "";
        QTest::newRow("LC_ALL over LC_MESSAGES") << ""
                                                 << "fr_FR"
                                                 << "de_DE"
                                                 << "C"
                                                 << "fr";
        QTest::newRow("LC_MESSAGES over LANG") << ""
                                               << ""
                                               << "de_DE"
                                               << "fr_FR"
                                               << "de";
        // The C in LC_MESSAGES decides over the German LANG and also turns off the French list.
        QTest::newRow("LC_MESSAGES=C over LANG") << "fr"
                                                 << ""
                                                 << "C"
                                                 << "de_DE"
                                                 << "";
        // English ends the search as a match does, though no file is shipped for it: the de that
        // follows is not reached.
        QTest::newRow("English first") << "en_GB:de"
                                       << ""
                                       << ""
                                       << "de_DE"
                                       << "";
        QTest::newRow("unknown code, then English") << "tlh:en:de"
                                                    << ""
                                                    << ""
                                                    << "de_DE"
                                                    << "";
    }
    void languageFollowsTheEnvironment() {
        QFETCH(QString, language);
        QFETCH(QString, all);
        QFETCH(QString, messages);
        QFETCH(QString, lang);
        QFETCH(QString, want);
        // The names and the values are matched by index, so both arrays have to keep the same
        // order.
        const char* const names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
        const QString values[] = {language, all, messages, lang};
        QByteArray saved[4];
        // qgetenv() gives an empty array for an unset variable and for an empty one alike, so
        // whether it was set is kept apart.
        bool had[4];
        for (int i = 0; i < 4; ++i) {
            had[i] = qEnvironmentVariableIsSet(names[i]);
            saved[i] = qgetenv(names[i]);
            if (values[i].isEmpty()) {
                qunsetenv(names[i]);
            } else {
                qputenv(names[i], values[i].toUtf8());
            }
        }
        // QCOMPARE returns from the function when it fails, so the restoring is left to a guard.
        // It is made after the old values have been saved, and puts them back or unsets what was
        // not there before.
        const auto restore = qScopeGuard([&] {
            for (int i = 0; i < 4; ++i) {
                had[i] ? qputenv(names[i], saved[i]) : qunsetenv(names[i]);
            }
        });
        // Here the whole way is tried, from the environment through PreferredLanguages() and
        // MessagesLocale() to the choice, where languageFollowsTheLocale() passes the two inputs
        // in by hand.
        QCOMPARE(ChooseLanguage(PreferredLanguages(), MessagesLocale(), {"de", "fr", "pt_BR"}),
                 want);
    }

    void helpFileFollowsTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("want");
        QTest::newRow("English") << "" << QStringList{"gridora.hlp"};
        QTest::newRow("German") << "de" << QStringList{"gridora.de.hlp", "gridora.hlp"};
        // The names go from the most exact to the plain one: language with region, language alone,
        // then English. A code without a region, such as de, has no middle step and gives two
        // names.
        QTest::newRow("Brazilian")
            << "pt_BR" << QStringList{"gridora.pt_BR.hlp", "gridora.pt.hlp", "gridora.hlp"};
    }
    void helpFileFollowsTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QStringList, want);
        QCOMPARE(LocalisedHelpFiles(QStringLiteral("gridora.hlp"), language), want);
    }

    void everyTextFitsItsControl_data() {
        QTest::addColumn<QString>("language");
        // English is added by hand with an empty code. mnemonicsDoNotClash() and
        // helpOpensInTheLanguage() use these same rows.
        QTest::newRow("English") << QString();
        for (const QString& language : AvailableLanguages()) {
            QTest::newRow(qPrintable(language)) << language;
        }
    }
    void everyTextFitsItsControl() {
        QFETCH(QString, language);
        // The translation is installed before the windows are made, so that they are built with it
        // in place. For English there is nothing to install, and the expected result is false.
        QCOMPARE(InstallTranslations(language), !language.isEmpty());
        Windows windows;
        const GameTexts texts = TranslatedGameTexts();
        if (!language.isEmpty()) {
            // A translation that loads but leaves the texts in English would fit the controls and
            // prove nothing, so a button and a window title are first checked to have changed.
            QVERIFY(Form1->BitBtn2->text() != QStringLiteral("N&ew game"));
            QVERIFY(Form4->windowTitle() != QStringLiteral("Settings"));
            // Qt's own texts come with it, such as the name boxes' context menu.
            QVERIFY(QCoreApplication::translate("QLineEdit", "&Undo") != QStringLiteral("&Undo"));
        }
        QCOMPARE(QString::fromStdString(PlayerOne.Name), QString::fromStdString(texts.player1));
        QCOMPARE(Form1->Labels[5]->text(), QString::fromStdString(texts.computer));

        // The findings are gathered and reported together at the end, so one run shows all the
        // texts of a language that are too long instead of stopping at the first.
        QStringList found = Overflows(Form1) + MenuOverflows(Form1);
        // Every level's name in the panel.
        for (std::uint8_t level : {0, 2}) {
            // The level is set in the engine's state directly, so ShowInfo() has to follow before
            // the panel is measured.
            Form1->engine().State.Difficulty = level;
            Form1->ShowInfo();
            found += Overflows(Form1);
        }
        // The loop ends on level 2; the middle level is put back so that the picture of the main
        // window shows the same one in each language.
        Form1->engine().State.Difficulty = 1;
        Form1->ShowInfo();
        Keep(Form1, language, QStringLiteral("main"));
        // The winner message with each default name, as a game ends with them.
        for (const std::string& name : {texts.player1, texts.computer}) {
            // The sentence is joined from a part before the name and a part after it, since a
            // language may need words on either side. The longest result depends on the name, so
            // both default names are measured.
            Form3->SetText(QString::fromStdString(texts.winnerBefore + name + texts.winnerAfter));
            // The window is shown without being run as a modal dialog, which would hold the test
            // until someone closed it.
            Form3->show();
            QVERIFY(QTest::qWaitForWindowExposed(Form3));
            found += Overflows(Form3);
            Keep(Form3, language, QStringLiteral("winner-") + QString::fromStdString(name));
            Form3->hide();
        }
        // The casts give the list one element type, as the forms are of different classes. Form3
        // is not here because it was measured above with its messages.
        for (QDialog* d : {static_cast<QDialog*>(Form2), static_cast<QDialog*>(Form4),
                           static_cast<QDialog*>(Form5)}) {
            d->show();
            QVERIFY(QTest::qWaitForWindowExposed(d));
            found += Overflows(d);
            Keep(d, language, d->objectName());
            d->hide();
        }
        // Player 2 as a person: the name box keeps whatever was typed, the default included.
        Form4->RadioButton2->click();
        Form4->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form4));
        found += Overflows(Form4);
        Form4->BitBtn2->click();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // Alt and a letter reach one thing in a window: the menu bar's titles and the buttons
    // share the main window's letters, and the Help menu's items are a scope of their own.
    // The Help button keeps its underlined letter as designed, but its key is F1 and the
    // letter opens the Help menu, so it takes no part.
    void mnemonicsDoNotClash_data() { everyTextFitsItsControl_data(); }
    void mnemonicsDoNotClash() {
        QFETCH(QString, language);
        InstallTranslations(language);
        Windows windows;
        // The main window's check below leaves the Help button out, which is right only while its
        // shortcut is F1 and not its underlined letter.
        QCOMPARE(Form1->BitBtn1->shortcut(), QKeySequence(Qt::Key_F1));
        QStringList found;
        // Maps each key to the first text that uses it, so that a clash can name both texts. "N&ew
        // game" gives Alt+E, and a menu title that also gives Alt+E is reported with it; a text
        // without an underlined letter gives an empty key and is reported by itself.
        auto check = [&found](const QString& where, const QStringList& texts) {
            QMap<QKeySequence, QString> seen;
            for (const QString& text : texts) {
                const QKeySequence key = QKeySequence::mnemonic(text);
                if (key.isEmpty()) {
                    found << QStringLiteral("%1 \"%2\": no mnemonic").arg(where, text);
                } else if (seen.contains(key)) {
                    found << QStringLiteral("%1 \"%2\" and \"%3\": both %4")
                                 .arg(where, seen[key], text, key.toString());
                } else {
                    seen.insert(key, text);
                }
            }
        };
        QStringList mainWindow{Form1->BitBtn2->text(), Form1->BitBtn3->text()};
        for (QAction* action : Form1->menuBar()->actions()) {
            mainWindow << action->text();
        }
        check(QStringLiteral("main window"), mainWindow);
        QStringList helpMenu;
        for (QAction* action : Form1->Help1->actions()) {
            // A separator has no text and would be reported as lacking a mnemonic.
            if (!action->isSeparator()) {
                helpMenu << action->text();
            }
        }
        check(QStringLiteral("Help menu"), helpMenu);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
    }

    // Every control of every window stands where the English one does, mirrored inside its
    // parent; a label sized to its text keeps its designed edge, now its right one, and stands
    // where the same texts put it left to right (the About box's address under a long label).
    void rightToLeftWindowsAreMirrored_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("Arabic") << "ar";
        QTest::newRow("Hebrew") << "he";
    }
    void rightToLeftWindowsAreMirrored() {
        QFETCH(QString, language);
        // Has to be measured before the translation is installed: these are the English positions
        // that the mirrored ones are held against.
        const std::vector<Placed> english = Places();
        QVERIFY(InstallTranslations(language));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // The translated texts are laid out left to right for one measurement, to learn how large
        // the labels become and where they stand apart from any mirroring. The direction is then
        // set back for the real case.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        const std::vector<Placed> sameTexts = Places();
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        const std::vector<Placed> mirrored = Places();
        // The three lists are read with one index below, so their lengths have to agree first.
        QCOMPARE(mirrored.size(), english.size());
        QCOMPARE(sameTexts.size(), english.size());
        QStringList wrong;
        for (std::size_t i = 0; i < english.size(); ++i) {
            QCOMPARE(sameTexts[i].where, english[i].where);
            // A label's size changes with its text, so for such controls the reference is the
            // translated window left to right. The others are held to the English window, so that
            // a translation which moves or resizes them is noticed.
            const Placed& en = english[i].sizedByFont ? sameTexts[i] : english[i];
            const Placed& rtl = mirrored[i];
            QCOMPARE(rtl.where, en.where);
            QCOMPARE(rtl.parentWidth, en.parentWidth);
            // The distance from the left edge becomes the distance from the right one; height,
            // width and y stay. In a parent 487 wide, a control at x 16 and 100 wide has its
            // right() at 115 and must stand at 487 - 115 - 1 = 371, which leaves 16 pixels on its
            // right.
            const QRect want(QPoint(en.parentWidth - en.rect.right() - 1, en.rect.y()),
                             en.rect.size());
            if (rtl.rect != want) {
                wrong << QStringLiteral("%1 at %2,%3 %4x%5, the mirror is %6,%7 %8x%9")
                             .arg(rtl.where)
                             .arg(rtl.rect.x())
                             .arg(rtl.rect.y())
                             .arg(rtl.rect.width())
                             .arg(rtl.rect.height())
                             .arg(want.x())
                             .arg(want.y())
                             .arg(want.width())
                             .arg(want.height());
            }
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));

        // The menu bar reads from the right: its first item ends at the bar's right edge.
        Windows windows;
        QMenuBar* bar = Form1->menuBar();
        const QList<QAction*> items = bar->actions();
        // The number of items is checked before they are read by index.
        QVERIFY(items.size() == 3);
        // A margin of a few pixels is allowed for the style: in a bar 487 wide, the first item
        // must end at 476 or further right.
        QVERIFY(bar->actionGeometry(items[0]).right() > bar->width() - 12);
        QVERIFY(bar->actionGeometry(items[0]).x() > bar->actionGeometry(items[1]).x());
        QVERIFY(bar->actionGeometry(items[1]).x() > bar->actionGeometry(items[2]).x());
        // The help window opens on the main window's left where there is room, else on its
        // right as in English.
        const QRect main(143, 141, 487, 210);
        const QRect screen(0, 0, 2560, 1440);
        // The main window starts at x 143, so a help window 100 wide still fits on its left with
        // the gap between them. Its top lines up with the main window's.
        QCOMPARE(HelpWindowPlace(main, {100, 520}, screen, HelpSide::Left).topLeft(),
                 QPoint(143 - HelpGap - 100, 141));
        // A window 460 wide would have to start left of the screen's edge, so it goes to the other
        // side, past the main window's right edge at 143 + 487 = 630.
        QCOMPARE(HelpWindowPlace(main, {460, 520}, screen, HelpSide::Left).topLeft(),
                 QPoint(143 + 487 + HelpGap, 141));
        // The same width goes to the left once the main window stands at x 1200, so it is the room
        // that decides and not the width.
        QCOMPARE(HelpWindowPlace(QRect(1200, 141, 487, 210), {460, 520}, screen, HelpSide::Left)
                     .topLeft(),
                 QPoint(1200 - HelpGap - 460, 141));
    }

    // A game on the mirrored board, by the mouse where each cell is seen and by the keys
    // 1 to 9, which follow the reading order: 1 is the top right cell.
    void rightToLeftGameIsPlayedToItsWinner_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("byKeys");
        for (const char* language : {"ar", "he"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, mouse").arg(language)))
                << language << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, keys").arg(language))) << language << true;
        }
    }
    void rightToLeftGameIsPlayedToItsWinner() {
        QFETCH(QString, language);
        QFETCH(bool, byKeys);
        QVERIFY(InstallTranslations(language));
        Windows windows;
        const GameTexts texts = TranslatedGameTexts();
        // The mode is set before NewGame(), so that the new game starts with it and no computer
        // move comes between the test's own.
        Form1->engine().State.Mode = 1; // two persons: the test plays both
        Form1->engine().NewGame();
        QWidget* board = Form1->GroupBox2;
        // Plays cell k, from 1 to 9 in reading order. Qt numbers the digit keys one after another,
        // so Key_0 + k is the key of that digit.
        auto play = [&](int k) {
            if (byKeys) {
                KeyToFocus(Qt::Key_0 + k);
                return;
            }
            // Where the cell is seen: its column counted from the right.
            const int row = (k - 1) / 3;
            const int column = (k - 1) % 3;
            // Cells are 32 pixels apart, start 16 from the board's edges, and are hit 17 pixels
            // in. Cell 5 is row 1, column 1, so its point is 65 pixels in from the right and 65
            // down; cell 1 is hit at 33 and 33.
            const QPoint seen(board->width() - 16 - 32 * column - 17, 16 + 32 * row + 17);
            auto* button = qobject_cast<QPushButton*>(board->childAt(seen));
            // The button found under the point must be the one the program numbers k. On a
            // mismatch, or when nothing is there, the macro leaves the lambda before the click.
            QVERIFY2(button == Form1->SpeedButtons[static_cast<std::size_t>(k)],
                     qPrintable(QStringLiteral("cell %1").arg(k)));
            // The click is given in the button's own coordinates, so the point is mapped from the
            // board to the button.
            QTest::mouseClick(button, Qt::LeftButton, {}, button->mapFrom(board, seen));
        };
        QString shown;
        // The answer is arranged before the first move, because the winning move brings up a modal
        // window that waits for OK. The caption is read before OK is pressed, while the message
        // still stands.
        auto message = AnswerNextModal([&shown](QDialog* d) {
            if (auto* panel = d->findChild<BevelPanel*>()) {
                shown = panel->caption();
            }
            PressOk(d);
        });
        // The two players take turns: the first gets 1, 2 and 3, the top row, and the second gets
        // 4 and 5. The fifth move wins.
        for (int k : {1, 4, 2, 5, 3}) {
            play(k);
        }
        QCOMPARE(*message, static_cast<QDialog*>(Form3));
        QCOMPARE(shown,
                 QString::fromStdString(texts.winnerBefore + texts.player1 + texts.winnerAfter));
        // The winning row is shown in red crosses, while the loser's two cells keep the ordinary
        // zero.
        for (int k : {1, 2, 3}) {
            QCOMPARE(Form1->ShownPicture(k), Picture::RedCross);
        }
        for (int k : {4, 5}) {
            QCOMPARE(Form1->ShownPicture(k), Picture::Zero);
        }
        if (byKeys) {
            // The arrows move the cursor the way they point on the mirrored board.
            Form1->SpeedButtons[1]->setFocus(Qt::TabFocusReason);
            // Cell 2 is to the left of cell 1 here, so the left arrow raises the number and the
            // right arrow lowers it again.
            QTest::keyClick(Form1->SpeedButtons[1], Qt::Key_Left);
            QCOMPARE(Form1->CursorCell(), 2);
            QTest::keyClick(Form1->SpeedButtons[2], Qt::Key_Right);
            QCOMPARE(Form1->CursorCell(), 1);
        }
    }

    // The help viewer picks the file of the language and falls back to English.
    void helpOpensInTheLanguage_data() { everyTextFitsItsControl_data(); }
    void helpOpensInTheLanguage() {
        QFETCH(QString, language);
        InstallTranslations(language);
        Windows windows;
        HelpContext(30);
        // There is one viewer for the whole program, so it is closed at the end of the row and not
        // left open for the next language.
        HelpViewer& viewer = HelpViewer::Instance();
        // Each language is expected to open its own file, such as gridora.de.hlp. Falling back to
        // gridora.hlp fails the row, so a translation needs its help file as well.
        const QString want =
            language.isEmpty() ? QStringLiteral("gridora.hlp") : "gridora." + language + ".hlp";
        QCOMPARE(QFileInfo(viewer.LoadedPath()).fileName(), want);
        // The expected title is looked up through the same translation, so one line serves all the
        // languages.
        QCOMPARE(viewer.windowTitle(), QCoreApplication::translate("HelpViewer", "Gridora Help"));
        viewer.close();
    }
};

} // namespace gridora::test

// Makes the application object and runs the slots in the order they are declared. The moc file has
// to be included after it because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(gridora::test::LanguagesTest)
#include "languages_test.moc"
