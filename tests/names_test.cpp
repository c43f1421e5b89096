// Names of any length and script, typed into the Settings dialog, as the information panel
// and the winner message show them: the sentence's words always whole, a cut name marked
// with "…" and kept whole for the screen reader, and a right-to-left name in the same order
// everywhere, the words around it left where they are.
#include "fonts.h"
#include "game_texts.h"
#include "gui_support.h"
#include "languages.h"
#include "name_text.h"

#include <QAccessible>
#include <QClipboard>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTextLayout>
#include <algorithm>
#include <cstring>

namespace gridora::test {

namespace {
const QChar Isolate(0x2068);
const QChar PopIsolate(0x2069);
const QChar Ellipsis(0x2026);

// The text without the isolates and the joiner an ellipsis keeps a cut Arabic word joined with.
QString WithoutIsolates(QString text) {
    text.remove(Isolate);
    text.remove(PopIsolate);
    text.remove(QChar(0x200D));
    return text;
}

// The characters of text, each with the x at which its glyph is drawn, left to right, as a
// left-to-right window lays out the line. Characters without a glyph of their own (isolates,
// combining marks drawn with their base) are left out.
QList<std::pair<qreal, qsizetype>> VisualOrder(const QString& text, const QFont& font,
                                               Qt::LayoutDirection direction = Qt::LeftToRight) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<std::pair<qreal, qsizetype>> order;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == Isolate || text[i] == PopIsolate || text[i].isSpace() ||
            text[i].isLowSurrogate()) {
            continue;
        }
        const QList<QGlyphRun> runs = layout.glyphRuns(int(i), text[i].isHighSurrogate() ? 2 : 1);
        if (!runs.isEmpty() && !runs.front().positions().isEmpty()) {
            order.push_back({runs.front().positions().front().x(), i});
        }
    }
    std::sort(order.begin(), order.end());
    return order;
}

// The characters of text from..from+length in the order they appear on the screen.
QString SeenInOrder(const QString& text, qsizetype from, qsizetype length, const QFont& font) {
    QString seen;
    for (const auto& [x, i] : VisualOrder(text, font)) {
        if (i >= from && i < from + length) {
            seen += text[i];
        }
    }
    return seen;
}

bool WellFormed(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && (i + 1 >= text.size() || !text[i + 1].isLowSurrogate())) {
            return false;
        }
        if (text[i].isLowSurrogate() && (i == 0 || !text[i - 1].isHighSurrogate())) {
            return false;
        }
    }
    return true;
}

QString AccessibleName(QObject* object) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(object);
    return a != nullptr ? a->text(QAccessible::Name) : QString();
}

// What the winner message drew while it was up.
struct Message {
    QString caption;
    QString accessibleName;
    QStringList lines;
    QFont font;
    QRect room;
};
} // namespace

class NamesTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        QApplication::setStyle(QStringLiteral("Windows"));
        RegisterLayoutFonts();
    }
    void cleanup() {
        case_.CloseExpectingNoStrays();
        RemoveTranslations();
    }

    void namesStayWhole_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("rightToLeft");
        const struct {
            const char* what;
            const char* name;
            bool rightToLeft;
        } names[] = {
            {"short Latin", "Anna", false},
            {"long Latin", "Maximilian-Alexander von Hohenzollern-Sigmaringen", false},
            {"long Spanish", "José Luis Rodríguez de la Fuente y Martínez", false},
            {"long Cyrillic", "Александра Владимировна Константинопольская", false},
            {"Arabic with brackets and a digit", "(علي) 2", true},
            {"Hebrew with an exclamation mark", "שרה!", true},
            {"long Arabic", "عبد الرحمن بن محمد بن عبد الله بن عبد العزيز آل سعود", true},
            {"combining marks", "Zoe\u0308 A\u030Asa", false},
            {"long combining marks",
             "Nguye\u0302\u0303n Thi\u0323 Minh Khai Hoa\u0300ng Tru\u031B\u01A1\u0300ng", false},
            {"emoji", "Ana \U0001F389", false},
            {"a letter under 999 marks", nullptr, false},
            {"1,000 characters no font has", nullptr, false},
            {"1,000 Devanagari characters", nullptr, false},
            {"long emoji",
             "\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431"
             "\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431"
             "\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431"
             "\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431\U0001F431",
             false},
        };
        const QString tower = QStringLiteral("a") + QString(MaxNameLength - 1, QChar(0x0301));
        QString devanagari;
        while (devanagari.size() < MaxNameLength) {
            devanagari += QStringLiteral(u"\u0926\u0947\u0935\u0928\u093E\u0917\u0930\u0940 ");
        }
        devanagari.truncate(MaxNameLength);
        QString unknown;
        for (int i = 0; i < MaxNameLength; ++i) {
            unknown += QStringLiteral(u"\U0010FFFD"); // private use: no font has it
        }
        for (const char* language : {"", "es"}) {
            for (const auto& n : names) {
                const QString name = n.name != nullptr  ? QString::fromUtf8(n.name)
                                     : n.what[0] == 'a' ? tower
                                                        : unknown;
                QTest::addRow("%s, %s", *language != 0 ? language : "en", n.what)
                    << QString::fromLatin1(language) << name << n.rightToLeft;
            }
        }
    }
    void namesStayWhole() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(bool, rightToLeft);
        QCOMPARE(InstallTranslations(language), !language.isEmpty());
        case_.Open();
        const GameTexts texts = TranslatedGameTexts();
        const QString before = QString::fromStdString(texts.winnerBefore);
        const QString after = QString::fromStdString(texts.winnerAfter);
        QVERIFY(!after.trimmed().isEmpty());
        const QString drawable = DrawableName(name);

        // Two persons, both with the name, through the dialog.
        auto settings = case_.Answer([&name](QDialog* d) {
            Form4->RadioButton2->click();
            Form4->Edit1->setText(name);
            Form4->Edit2->setText(name);
            PressOk(d);
        });
        Form1->Settings2->trigger();
        QVERIFY(*settings == Form4);

        // The panel: crosses, zeroes and the player to move all name them.
        for (std::size_t i = 4; i <= 6; ++i) {
            auto* label = dynamic_cast<NameLabel*>(Form1->Labels[i]);
            QVERIFY(label != nullptr);
            QCOMPARE(label->text(), name);
            QCOMPARE(AccessibleName(label), name);
            const int room = Form1->NameRoom();
            QVERIFY2(label->geometry().right() < label->x() + room,
                     qPrintable(
                         QStringLiteral("%1 px wide, room for %2").arg(label->width()).arg(room)));
            const QFontMetrics fm(label->font());
            const QString drawn = label->drawnText();
            QVERIFY(WellFormed(drawn));
            QVERIFY(fm.horizontalAdvance(drawn) <= label->width());
            if (fm.horizontalAdvance(drawable) <= room) {
                QCOMPARE(WithoutIsolates(drawn), drawable);
                QCOMPARE(label->toolTip(), QString());
            } else {
                // Cut, its start still shown.
                QVERIFY2(WithoutIsolates(drawn).endsWith(Ellipsis), qPrintable(drawn));
                QVERIFY2(WithoutIsolates(drawn).size() > 1, qPrintable(drawn));
                QVERIFY2(drawable.startsWith(WithoutIsolates(drawn).chopped(1)), qPrintable(drawn));
                QCOMPARE(label->toolTip(), drawable);
            }
        }

        // The winner message, once for each player.
        for (const QString& clicks : {QStringLiteral("14253"), QStringLiteral("142596")}) {
            Message shown;
            auto message = case_.Answer([&shown](QDialog* d) {
                shown = {Form3->Panel1->caption(), AccessibleName(Form3->Panel1),
                         Form3->Panel1->drawnLines(), Form3->Panel1->font(),
                         Form3->Panel1->textRect()};
                PressOk(d);
            });
            Form1->BitBtn2->click();
            for (QChar c : clicks) {
                ClickCell(c.digitValue());
            }
            QVERIFY(*message == Form3);
            QCOMPARE(shown.caption, before + name + after);
            QCOMPARE(shown.accessibleName, shown.caption);
            const QFontMetrics fm(shown.font);
            QVERIFY(int(shown.lines.size()) * fm.height() <= shown.room.height());
            const int spare = (shown.room.height() - fm.height() * int(shown.lines.size())) / 2;
            for (const QString& line : shown.lines) {
                QVERIFY(WellFormed(line));
                QVERIFY2(fm.horizontalAdvance(line) <= shown.room.width(), qPrintable(line));
                // Nor above or below the panel: a tower of marks is cut too.
                const QRectF ink = InkAboutBaseline(line, shown.font);
                QVERIFY2(-ink.top() <= fm.ascent() + spare && ink.bottom() <= fm.descent() + spare,
                         qPrintable(QStringLiteral("ink from %1 to %2 about the baseline")
                                        .arg(ink.top())
                                        .arg(ink.bottom())));
            }
            const QString seen = WithoutIsolates(shown.lines.join(u' '));
            QVERIFY2(seen.endsWith(after.trimmed()), qPrintable(seen));
            QVERIFY2(seen.startsWith(before), qPrintable(seen));
            const QString whole = before + drawable + after;
            if (WithoutIsolates(shown.lines.join(QString())) != whole &&
                WithoutIsolates(shown.lines.join(u' ')) != whole) {
                QVERIFY2(seen.contains(Ellipsis), qPrintable(seen));
            }
        }

        // Right to left: the name reads the same in the panel and in the message, and the
        // message's words stay on their sides of it.
        if (rightToLeft && ShownWholeOnOneLine(name, before, after)) {
            const auto* label = dynamic_cast<NameLabel*>(Form1->Labels[4]);
            const QString inPanel = SeenInOrder(label->drawnText(), 1, name.size(), label->font());
            const QString line = before + IsolatedName(name) + after;
            const qsizetype nameAt = before.size() + 1;
            const QFont font = Form3->Panel1->font();
            QCOMPARE(SeenInOrder(line, nameAt, name.size(), font), inPanel);
            QCOMPARE(inPanel.size(), WithoutIsolates(name).remove(u' ').size());
            // Every glyph of the words before the name lies left of all of the name's, every
            // glyph after it right of them.
            const auto order = VisualOrder(line, font);
            qsizetype nameLeft = order.size();
            qsizetype nameRight = -1;
            for (qsizetype rank = 0; rank < order.size(); ++rank) {
                if (order[rank].second >= nameAt && order[rank].second < nameAt + name.size()) {
                    nameLeft = std::min(nameLeft, rank);
                    nameRight = std::max(nameRight, rank);
                }
            }
            for (qsizetype rank = 0; rank < order.size(); ++rank) {
                const qsizetype i = order[rank].second;
                if (i < nameAt) {
                    QVERIFY2(rank < nameLeft,
                             qPrintable(
                                 QStringLiteral("%1 drawn inside or after the name").arg(line[i])));
                } else if (i >= nameAt + name.size()) {
                    QVERIFY2(
                        rank > nameRight,
                        qPrintable(
                            QStringLiteral("%1 drawn inside or before the name").arg(line[i])));
                }
            }
        }
    }

    // A character no installed font has is drawn as the replacement character, whole
    // characters and what has no glyph of its own kept.
    void charactersNoFontHasAreMarked_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("drawable");
        const QString marked(QChar::ReplacementCharacter);
        QTest::newRow("Latin") << QStringLiteral(u"Zoe\u0308 \u00C5sa")
                               << QStringLiteral(u"Zoe\u0308 \u00C5sa");
        QTest::newRow("Cyrillic") << QStringLiteral(u"\u0410\u043D\u044F")
                                  << QStringLiteral(u"\u0410\u043D\u044F");
        QTest::newRow("private use, beyond the basic plane")
            << QStringLiteral(u"Eve\U0010FFFD!") << QStringLiteral(u"Eve") + marked + u'!';
        QTest::newRow("unassigned") << QStringLiteral(u"\u0378x") << marked + u'x';
        QTest::newRow("lone surrogates")
            << QStringLiteral("a") + QChar(0xD800) + u'b' + QChar(0xDC00)
            << QStringLiteral("a") + marked + u'b' + marked;
        QTest::newRow("direction controls and joiners")
            << QStringLiteral(u"\u202Ea\u200Db\u2066") << QStringLiteral(u"\u202Ea\u200Db\u2066");
    }
    void charactersNoFontHasAreMarked() {
        QFETCH(QString, name);
        QFETCH(QString, drawable);
        QCOMPARE(DrawableName(name), drawable);
    }

    // The limit counts whole characters: one beyond the basic plane is kept whole or not at
    // all, however the name comes in, and a surplus typed or pasted is turned away.
    void limitKeepsWholeCharacters_data() {
        QTest::addColumn<QString>("start"); // set first
        QTest::addColumn<QString>("more");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("rejected");
        const QString a999(MaxNameLength - 1, u'a');
        const QString a1000(MaxNameLength, u'a');
        const QString emoji = QStringLiteral(u"\U0001F389");
        QString emojis;
        for (int i = 0; i <= MaxNameLength; ++i) {
            emojis += emoji;
        }
        for (const char* how : {"typed", "pasted"}) {
            QTest::addRow("999 letters, an emoji %s", how)
                << a999 << emoji << how << a999 + emoji << false;
            QTest::addRow("1,000 letters, an emoji %s", how)
                << a1000 << emoji << how << a1000 << true;
            QTest::addRow("1,000 letters, a letter %s", how)
                << a1000 << QStringLiteral("b") << how << a1000 << true;
        }
        QTest::newRow("1,001 emoji pasted")
            << QString() << emojis << "pasted" << emojis.chopped(2) << true;
        QTest::newRow("999 letters, two emoji set")
            << QString() << a999 + emoji + emoji << "set" << a999 + emoji << false;
    }
    void limitKeepsWholeCharacters() {
        QFETCH(QString, start);
        QFETCH(QString, more);
        QFETCH(QString, how);
        QFETCH(QString, kept);
        QFETCH(bool, rejected);
        case_.Open();
        int turnedAway = 0;
        QString inField;
        auto settings = case_.Answer([&](QDialog* d) {
            QLineEdit* edit = Form4->Edit1;
            connect(edit, &QLineEdit::inputRejected, edit, [&turnedAway] { ++turnedAway; });
            edit->setText(start);
            edit->end(false);
            if (how == "typed") {
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, more, Qt::NoModifier);
            } else if (how == "pasted") {
                QGuiApplication::clipboard()->setText(more);
                QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
            } else {
                edit->setText(start + more);
            }
            inField = edit->text();
            PressOk(d);
        });
        Form1->Settings2->trigger();
        QVERIFY(*settings == Form4);
        QGuiApplication::clipboard()->clear();
        QCOMPARE(inField.size(), kept.size());
        QCOMPARE(inField, kept);
        QCOMPARE(QString::fromStdString(PlayerOne.Name), kept);
        QCOMPARE(turnedAway > 0, rejected);
    }

    // Direction controls a name opens and never closes, or closes more often than it opens,
    // move nothing outside it: the winner message's words read as they do round a plain name,
    // on their own sides of it, in a left-to-right and in a right-to-left window.
    void controlsStayInTheName_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QString alternating;
        QString deep;
        for (int i = 0; i < 500; ++i) {
            alternating += QStringLiteral(u"\u202E\u2066");
            deep += QStringLiteral(u"\u202B\u2067\u202D");
        }
        const struct {
            const char* what;
            QString name;
        } names[] = {
            {"override and isolate left open", QStringLiteral(u"Eve\u202E\u2066")},
            {"1,000 overrides and isolates", alternating},
            {"deeper than the nesting limit", QStringLiteral(u"Eve") + deep},
            {"every opener", QStringLiteral(u"Eve\u202A\u202B\u202D\u202E\u2066\u2067\u2068x")},
            {"Hebrew in an open override", QStringLiteral(u"\u202Dשרה 12")},
            {"stray closers first", QStringLiteral(u"\u2069\u202C\u2069\u202EEve")},
            {"closed in the wrong order", QStringLiteral(u"Eve\u2067a\u202Eb\u2069\u202Cc\u202B")},
        };
        for (const char* language : {"", "he"}) {
            for (const auto& n : names) {
                QTest::addRow("%s, %s", *language != 0 ? language : "en", n.what)
                    << QString::fromLatin1(language) << n.name;
            }
        }
    }
    void controlsStayInTheName() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QCOMPARE(InstallTranslations(language), !language.isEmpty());
        case_.Open();
        const GameTexts texts = TranslatedGameTexts();
        const QString before = QString::fromStdString(texts.winnerBefore);
        const QString after = QString::fromStdString(texts.winnerAfter);
        const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
        QCOMPARE(direction, language == "he" ? Qt::RightToLeft : Qt::LeftToRight);
        const QFont font = Form3->Panel1->font();

        // The words outside the name, in the order they are seen, with the name in the middle.
        const auto outside = [&](const QString& line, QString* inName) {
            const qsizetype nameEnd = line.size() - after.size();
            const auto order = VisualOrder(line, font, direction);
            QString seen;
            qsizetype first = -1;
            qsizetype last = -1;
            for (qsizetype rank = 0; rank < order.size(); ++rank) {
                const qsizetype i = order[rank].second;
                if (i >= before.size() && i < nameEnd) {
                    // Direction controls draw nothing, so where they fall in the visual order
                    // says nothing about where the name is.
                    if (line[i].category() != QChar::Other_Format) {
                        first = first < 0 ? rank : first;
                        last = rank;
                        *inName += line[i];
                    }
                } else {
                    seen += line[i];
                }
            }
            // Nothing of the words between the name's first and last glyph.
            for (qsizetype rank = first + 1; rank < last && first >= 0; ++rank) {
                const qsizetype i = order[rank].second;
                if (i < before.size() || i >= nameEnd) {
                    return QStringLiteral("%1 inside the name").arg(line[i]);
                }
            }
            return seen;
        };
        QString plainName;
        const QString plain =
            outside(before + IsolatedName(QStringLiteral("Eve")) + after, &plainName);

        Form3->SetText(before + name + after);
        const QStringList lines = Form3->Panel1->drawnLines();
        QCOMPARE(lines.size(), 1);
        QString drawnName;
        QCOMPARE(outside(lines.front(), &drawnName), plain);
        if (name.startsWith(QStringLiteral(u"Eve"))) {
            QVERIFY2(drawnName.contains(QStringLiteral(u"Eve")), qPrintable(drawnName));
        }
    }

    // Short and default names look as they did before names were isolated: the panel's
    // labels and the winner message, pixel for pixel.
    void shortNamesLookAsBefore_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        for (const char* language : {"", "es", "ru"}) {
            InstallTranslations(QString::fromLatin1(language));
            const GameTexts texts = TranslatedGameTexts();
            for (const QString& name :
                 {QString::fromStdString(texts.player1), QString::fromStdString(texts.computer),
                  QStringLiteral("Anna"), QStringLiteral("Bob 2")}) {
                QTest::addRow("%s, %s", *language != 0 ? language : "en", qPrintable(name))
                    << QString::fromLatin1(language) << name;
            }
        }
        RemoveTranslations();
    }
    void shortNamesLookAsBefore() {
        QFETCH(QString, language);
        QFETCH(QString, name);
        InstallTranslations(language);
        case_.Open();
        PlayerOne.Name = name.toStdString();
        Form1->ShowInfo();
        QLabel* label = Form1->Labels[4];
        QLabel plain(name, label->parentWidget());
        plain.setTextFormat(Qt::PlainText);
        plain.setFont(label->font());
        plain.setPalette(label->palette());
        plain.setGeometry(label->geometry());
        QCOMPARE(label->grab().toImage(), plain.grab().toImage());

        const GameTexts texts = TranslatedGameTexts();
        const QString text = QString::fromStdString(texts.winnerBefore) + name +
                             QString::fromStdString(texts.winnerAfter);
        Form3->SetText(text);
        QCOMPARE(Form3->Panel1->drawnLines().size(), 1);
        const QImage isolated = Form3->Panel1->grab().toImage();
        Form3->Panel1->setCaption(text); // no name in it: drawn as a plain line
        QCOMPARE(isolated, Form3->Panel1->grab().toImage());
    }

  private:
    static bool ShownWholeOnOneLine(const QString& name, const QString& before,
                                    const QString& after) {
        const QFontMetrics fm(Form3->Panel1->font());
        return fm.horizontalAdvance(before + name + after) <= Form3->Panel1->textRect().width() &&
               fm.horizontalAdvance(name) <= Form1->NameRoom();
    }

    WindowsCase case_;
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::NamesTest)
#include "names_test.moc"
