// What a screen reader gets when it asks the game's texts for characters, words, sentences,
// lines and attributes: through the accessible interface of the real Settings name fields
// and the help browser, at every offset of names in many scripts, the end and past it. The
// fault this guards against is a query that never returns, so a watchdog ends the run when
// a table takes seconds.
#include "accessible_text.h"
#include "gui_support.h"
#include "help_viewer.h"
#include "languages.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <set>
#include <thread>

namespace gridora::test {

namespace {
// Ends the process when a case has not finished in far longer than it takes: a query that
// spins never hands control back to the test.
class Watchdog {
  public:
    explicit Watchdog(const char* what, std::chrono::seconds limit = std::chrono::seconds(60))
        : thread_([this, what, limit] {
              std::unique_lock lock(mutex_);
              if (!done_.wait_for(lock, limit, [this] { return finished_; })) {
                  std::fprintf(stderr, "FAIL: %s did not return within %lld s\n", what,
                               static_cast<long long>(limit.count()));
                  std::_Exit(1);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_one();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

  private:
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread thread_;
};

using Type = QAccessible::TextBoundaryType;
constexpr Type Types[] = {QAccessible::CharBoundary,     QAccessible::WordBoundary,
                          QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary,
                          QAccessible::LineBoundary,     QAccessible::NoBoundary};

const char* Name(Type t) {
    switch (t) {
    case QAccessible::CharBoundary:
        return "char";
    case QAccessible::WordBoundary:
        return "word";
    case QAccessible::SentenceBoundary:
        return "sentence";
    case QAccessible::ParagraphBoundary:
        return "paragraph";
    case QAccessible::LineBoundary:
        return "line";
    case QAccessible::NoBoundary:
        return "all";
    }
    return "?";
}

struct Piece {
    QString text;
    int start = -1;
    int end = -1;
};

Piece Ask(QAccessibleTextInterface& t, TextSide side, int offset, Type type) {
    Piece p;
    switch (side) {
    case TextSide::Before:
        p.text = t.textBeforeOffset(offset, type, &p.start, &p.end);
        break;
    case TextSide::At:
        p.text = t.textAtOffset(offset, type, &p.start, &p.end);
        break;
    case TextSide::After:
        p.text = t.textAfterOffset(offset, type, &p.start, &p.end);
        break;
    }
    return p;
}

QString Show(const Piece& p) {
    return QStringLiteral("'%1' (%2-%3)").arg(p.text).arg(p.start).arg(p.end);
}

// A cut between the halves of a surrogate pair or before a combining mark.
bool SplitsACharacter(const QString& text, int at) {
    if (at <= 0 || at >= text.size()) {
        return false;
    }
    const QChar c = text[at];
    return c.isLowSurrogate() || c.category() == QChar::Mark_NonSpacing ||
           c.category() == QChar::Mark_Enclosing || c.unicode() == 0x200D ||
           text[at - 1].unicode() == 0x200D ||
           (c.isHighSurrogate() && at + 1 < text.size() &&
            QChar::category(QChar::surrogateToUcs4(c, text[at + 1])) == QChar::Mark_Enclosing);
}

// Every query at every offset (and past both ends) gives a piece of the text that lies where
// it says, the unit at an offset holds it, the units before and after meet it, and walking
// the units forwards and backwards gives back the whole text. Offsets count characters (code
// points), as the accessibility bus does. Returns the first fault.
QString CheckEveryQuery(QAccessibleTextInterface& t, const QString& text, int step = 1) {
    std::vector<int> units; // where each character starts, and the end
    for (int i = 0; i < text.size(); ++i) {
        units.push_back(i);
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
        }
    }
    units.push_back(int(text.size()));
    const int n = int(units.size()) - 1;
    const auto mid = [&](int start, int end) {
        return text.mid(units[std::size_t(start)],
                        units[std::size_t(end)] - units[std::size_t(start)]);
    };
    if (t.characterCount() != n || t.text(0, n) != text) {
        return QStringLiteral("the interface holds '%1' in %2 characters")
            .arg(t.text(0, t.characterCount()))
            .arg(t.characterCount());
    }
    for (Type type : Types) {
        const QString kind = QString::fromLatin1(Name(type));
        std::vector<int> offsets{-1, -2, -7, n, n + 1, n + 50};
        for (int o = 0; o < n; o += (o < 40 || o > n - 40) ? 1 : step) {
            offsets.push_back(o);
        }
        for (int o : offsets) {
            const int clamped = o == -1 ? n : o == -2 ? t.cursorPosition() : std::clamp(o, 0, n);
            const Piece at = Ask(t, TextSide::At, o, type);
            const Piece before = Ask(t, TextSide::Before, o, type);
            const Piece after = Ask(t, TextSide::After, o, type);
            for (const Piece* p : {&at, &before, &after}) {
                if (p->start < 0 || p->start > p->end || p->end > n ||
                    p->text != mid(p->start, p->end)) {
                    return QStringLiteral("%1 around %2: %3").arg(kind).arg(o).arg(Show(*p));
                }
                if (SplitsACharacter(text, units[std::size_t(p->start)]) ||
                    SplitsACharacter(text, units[std::size_t(p->end)])) {
                    return QStringLiteral("%1 around %2 splits a character: %3")
                        .arg(kind)
                        .arg(o)
                        .arg(Show(*p));
                }
            }
            const bool holds = at.start <= clamped && (clamped < at.end || at.end == n);
            const bool emptyEnd = type == QAccessible::CharBoundary && clamped == n;
            if (emptyEnd ? (at.start != n || at.end != n) : !holds) {
                return QStringLiteral("%1 at %2: %3").arg(kind).arg(o).arg(Show(at));
            }
            if ((!before.text.isEmpty() && before.end != at.start) ||
                (!after.text.isEmpty() && after.start != at.end)) {
                return QStringLiteral("%1 at %2: %3, before %4, after %5")
                    .arg(kind)
                    .arg(o)
                    .arg(Show(at), Show(before), Show(after));
            }
        }
        // Forwards from the start and backwards from the end, unit by unit.
        if (type == QAccessible::NoBoundary) {
            continue;
        }
        QString forwards = Ask(t, TextSide::At, 0, type).text;
        for (Piece p = Ask(t, TextSide::At, 0, type); p.end < n;) {
            const Piece next = Ask(t, TextSide::After, p.start, type);
            if (next.start != p.end || next.end <= next.start) {
                return QStringLiteral("%1 after %2: %3").arg(kind, Show(p), Show(next));
            }
            forwards += next.text;
            p = next;
        }
        if (forwards != text) {
            return QStringLiteral("%1 units forwards: '%2'").arg(kind, forwards);
        }
        QString backwards = Ask(t, TextSide::At, n, type).text;
        for (Piece p = Ask(t, TextSide::At, n, type); p.start > 0;) {
            const Piece previous = Ask(t, TextSide::Before, p.start, type);
            if (previous.end != p.start || previous.end <= previous.start) {
                return QStringLiteral("%1 before %2: %3").arg(kind, Show(p), Show(previous));
            }
            backwards.prepend(previous.text);
            p = previous;
        }
        if (backwards != text) {
            return QStringLiteral("%1 units backwards: '%2'").arg(kind, backwards);
        }
    }
    // One run of attributes over the whole text wherever it is asked: a reader that meets an
    // empty run reads the text a character short.
    for (int o = -1; o <= n + 1; o += (o < 40 || o > n - 40) ? 1 : step) {
        int start = -1;
        int end = -1;
        t.attributes(o, &start, &end);
        if (start != 0 || end != n) {
            return QStringLiteral("attributes at %1: %2-%3").arg(o).arg(start).arg(end);
        }
    }
    return {};
}

QAccessibleTextInterface* TextOf(QObject* o) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(o);
    return i != nullptr ? i->textInterface() : nullptr;
}
} // namespace

class AccessibleTextTest : public QObject, WindowsCase {
    Q_OBJECT

    // The help in language at the topic, shown and laid out, its browser focused.
    static QTextBrowser* OpenHelp(const QString& language, int topic) {
        RemoveTranslations();
        InstallTranslations(language);
        HelpViewer& viewer = HelpViewer::Instance();
        viewer.ShowTopic(topic);
        if (!QTest::qWaitFor([&viewer] { return !viewer.Loading(); })) {
            qWarning("the help is still loading");
        }
        viewer.activateWindow();
        if (!QTest::qWaitForWindowActive(&viewer)) {
            qWarning("the help window is not active");
        }
        return viewer.Browser();
    }

  private slots:
    void init() { Open(); }
    void cleanup() {
        HelpViewer::Instance().hide();
        RemoveTranslations();
        CloseExpectingNoStrays();
    }

    void nameFieldsAnswerEveryQuery_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("empty") << QString();
        QTest::newRow("Latin") << QStringLiteral("Player1");
        QTest::newRow("two words and a stop") << QStringLiteral("Anna  Maria.");
        QTest::newRow("sentences") << QStringLiteral("Ann. Bob! Eve?");
        QTest::newRow("leading space") << QStringLiteral("  Ann");
        QTest::newRow("Arabic") << QStringLiteral("لاعب1");
        QTest::newRow("Arabic words") << QStringLiteral("علي (حسن) 2");
        QTest::newRow("Hebrew") << QStringLiteral("שרה לוי!");
        QTest::newRow("Cyrillic") << QStringLiteral("Игрок 1, Ёжик");
        QTest::newRow("Chinese") << QStringLiteral("玩家一号");
        QTest::newRow("Japanese") << QStringLiteral("プレイヤー１　さん");
        QTest::newRow("emoji") << QStringLiteral("Ann 😀👩‍👩‍👧 🇩🇪!");
        QTest::newRow("combining marks") << QStringLiteral("Zoe\u0308 Bjo\u0308rn Ne\u0301\u0301");
        QTest::newRow("mixed directions") << QStringLiteral("Sam שרה 12 علي.");
        QTest::newRow("long") << QString(MaxNameLength, u'w').replace(37, 1, u' ');
    }
    void nameFieldsAnswerEveryQuery() {
        QFETCH(QString, name);
        Form4->RadioButton2->click(); // Human: player 2's name can be typed too
        for (QLineEdit* edit : {Form4->Edit1, Form4->Edit2}) {
            edit->setText(name);
            QAccessibleTextInterface* t = TextOf(edit);
            QVERIFY(t != nullptr);
            for (int caret : {0, int(name.size())}) {
                edit->setCursorPosition(caret);
                const Watchdog watchdog("a name field's text queries");
                const QString fault = CheckEveryQuery(*t, name, 13);
                QVERIFY2(fault.isEmpty(), qPrintable(edit->objectName() + ": " + fault));
            }
        }
        Form4->RadioButton1->click();
    }

    // The pieces a reader speaks as the caret moves by word, Orca's word at the caret among
    // them, and the line that is read when a field gets the focus.
    void wordsAndLinesAreWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("pieces"); // before, at, after
        const int word = QAccessible::WordBoundary;
        const int line = QAccessible::LineBoundary;
        const int chr = QAccessible::CharBoundary;
        QTest::newRow("word at the end")
            << "Player1" << 7 << word << QStringList{"", "Player1", ""};
        QTest::newRow("word at the start")
            << "Player1" << 0 << word << QStringList{"", "Player1", ""};
        QTest::newRow("inside the second word")
            << "Anna Maria" << 7 << word << QStringList{"Anna ", "Maria", ""};
        QTest::newRow("on the space")
            << "Anna Maria" << 4 << word << QStringList{"", "Anna ", "Maria"};
        QTest::newRow("Arabic word at the end")
            << "علي حسن" << 7 << word << QStringList{"علي ", "حسن", ""};
        QTest::newRow("Hebrew word at the start")
            << "שרה לוי" << 0 << word << QStringList{"", "שרה ", "לוי"};
        QTest::newRow("Cyrillic word inside")
            << "Игрок Один" << 2 << word << QStringList{"", "Игрок ", "Один"};
        QTest::newRow("line at the end")
            << "Player1" << 7 << line << QStringList{"", "Player1", ""};
        QTest::newRow("Arabic line") << "لاعب1" << 0 << line << QStringList{"", "لاعب1", ""};
        QTest::newRow("character at the end") << "Computer" << 8 << chr << QStringList{"r", "", ""};
        QTest::newRow("emoji character") << "A😀" << 1 << chr << QStringList{"A", "😀", ""};
    }
    void wordsAndLinesAreWhole() {
        QFETCH(QString, name);
        QFETCH(int, offset);
        QFETCH(int, type);
        QFETCH(QStringList, pieces);
        Form4->Edit1->setText(name);
        QAccessibleTextInterface* t = TextOf(Form4->Edit1);
        QVERIFY(t != nullptr);
        const Watchdog watchdog("a name field's text query");
        const auto boundary = static_cast<Type>(type);
        QCOMPARE((QStringList{Ask(*t, TextSide::Before, offset, boundary).text,
                              Ask(*t, TextSide::At, offset, boundary).text,
                              Ask(*t, TextSide::After, offset, boundary).text}),
                 pieces);
    }

    // The help's text answers every query too, at the end and past it, in the help of every
    // script; its lines are the lines as laid out.
    void helpAnswersEveryQuery_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : {"", "ar", "he", "ru", "ja", "zh_CN"}) {
            QTest::newRow(*language != 0 ? language : "en") << QString::fromLatin1(language);
        }
    }
    void helpAnswersEveryQuery() {
        QFETCH(QString, language);
        QTextBrowser* browser = OpenHelp(language, 30);
        QAccessibleTextInterface* t = TextOf(browser);
        QVERIFY(t != nullptr);
        const Watchdog watchdog("the help's text queries");
        const QString fault = CheckEveryQuery(*t, browser->document()->toPlainText(), 211);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Down reads every line once, in reading order: through a table row by row, and within a
    // row cell by cell in the writing direction (a right-to-left help writes its columns from
    // the left, as they are shown). Up reads them back in the reverse order. The lines listed
    // are heard in their order, each the start of a line read.
    void helpReadsLineByLine_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("topic");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("en, the game")
            << QString() << 30
            << QStringList{"Line", "What it shows",
                           "Crosses:", "the name of the player who plays crosses"};
        QTest::newRow("en, Settings and its table")
            << QString() << 15
            << QStringList{"Setting",  "Meaning",        "Player 1", "Your name, and the figure",
                           "Player 2", "Computer",       "Level",    "How strongly",
                           "Move",     "Who moves first"};
        QTest::newRow("ar, the game") << QStringLiteral("ar") << 30
                                      << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
        QTest::newRow("ar, Settings and its table")
            << QStringLiteral("ar") << 15
            << QStringList{"الإعداد", "معناه",   "اللاعب 1", "اسمك",   "اللاعب 2",
                           "حاسوب",   "المستوى", "مدى قوة",  "البادئ", "من يبدأ"};
        QTest::newRow("he, the menu and its table")
            << QStringLiteral("he") << 60
            << QStringList{"הגדרות", "Ctrl+S", "פותחת את חלון",
                           "עזרה",   "Alt+ע",  "פותחת את תפריט העזרה."};
        QTest::newRow("he, the contents") << QStringLiteral("he") << 0 << QStringList{};
    }
    void helpReadsLineByLine() {
        QFETCH(QString, language);
        QFETCH(int, topic);
        QFETCH(QStringList, order);
        QTextBrowser* browser = OpenHelp(language, topic);
        QAccessibleTextInterface* t = TextOf(browser);
        if (t == nullptr) {
            QFAIL("the help browser has no text interface");
        }
        const auto lineAtCaret = [t] {
            Piece p;
            p.text =
                t->textAtOffset(t->cursorPosition(), QAccessible::LineBoundary, &p.start, &p.end);
            return p;
        };
        const auto read = [&](Qt::Key key) {
            std::vector<Piece> lines{lineAtCaret()};
            for (;;) {
                QTest::keyClick(browser, key);
                const Piece line = lineAtCaret();
                if (line.start == lines.back().start) {
                    return lines; // the caret stays at the document's edge
                }
                lines.push_back(line);
            }
        };
        const std::vector<Piece> down = read(Qt::Key_Down);
        std::vector<Piece> up = read(Qt::Key_Up);
        QVERIFY(down.size() > 20);
        // Every line from the topic on is heard, each once.
        std::vector<int> heard;
        heard.reserve(down.size());
        for (const Piece& p : down) {
            heard.push_back(p.start);
        }
        std::vector<int> expected;
        for (QTextBlock b = browser->document()->findBlock(down.front().start); b.isValid();
             b = b.next()) {
            for (int i = 0; i < std::max(b.layout()->lineCount(), 1); ++i) {
                expected.push_back(b.layout()->lineCount() > 0
                                       ? b.position() + b.layout()->lineAt(i).textStart()
                                       : b.position());
            }
        }
        std::vector<int> sorted = heard;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, expected);
        // In reading order.
        auto next = order.cbegin();
        for (const Piece& p : down) {
            if (next != order.cend() && p.text.trimmed().startsWith(*next)) {
                ++next;
            }
        }
        if (next != order.cend()) {
            QFAIL(qPrintable("not read in order: " + *next));
        }
        // Up from the end goes back over the same lines, past the topic to the document's start.
        QVERIFY(up.size() >= down.size());
        std::vector<int> back;
        for (std::size_t i = 0; i < down.size(); ++i) {
            back.push_back(up[i].start);
        }
        std::reverse(heard.begin(), heard.end());
        QCOMPARE(back, heard);
        QCOMPARE(up.back().start, 0);
    }

    // Ctrl+Down and Ctrl+Up go from paragraph to paragraph in reading order, and a word move
    // at the meeting of two paragraphs takes no step without a word: Ctrl+Right from the last
    // word goes to the next paragraph's start, Ctrl+Left from there back to that last word. In
    // a right-to-left paragraph Ctrl+Left goes forwards.
    void helpMovesByParagraphAndWord_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        QTest::newRow("ar") << QStringLiteral("ar");
    }
    void helpMovesByParagraphAndWord() {
        QFETCH(QString, language);
        QTextBrowser* browser = OpenHelp(language, 30);
        QTextDocument* document = browser->document();
        const QTextBlock heading = browser->textCursor().block();
        QTextBlock paragraph = heading.next();
        while (paragraph.text().trimmed().isEmpty()) {
            paragraph = paragraph.next();
        }
        QTest::keyClick(browser, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(browser->textCursor().position(), paragraph.position());
        QTest::keyClick(browser, Qt::Key_End);
        QTest::keyClick(browser, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(browser->textCursor().position(), paragraph.position());
        QTest::keyClick(browser, Qt::Key_Up, Qt::ControlModifier);
        QCOMPARE(browser->textCursor().position(), heading.position());
        // From the heading's start, word by word onto the paragraph.
        const bool rtl = heading.textDirection() == Qt::RightToLeft;
        const Qt::Key forwards = rtl ? Qt::Key_Left : Qt::Key_Right;
        const Qt::Key backwards = rtl ? Qt::Key_Right : Qt::Key_Left;
        std::vector<int> stops{browser->textCursor().position()};
        while (browser->textCursor().block() == heading) {
            QTest::keyClick(browser, forwards, Qt::ControlModifier);
            QVERIFY(browser->textCursor().position() > stops.back());
            stops.push_back(browser->textCursor().position());
        }
        QCOMPARE(stops.back(), document->findBlock(stops.back()).position());
        QVERIFY(stops[stops.size() - 2] < heading.position() + heading.length() - 1);
        QTest::keyClick(browser, backwards, Qt::ControlModifier);
        QCOMPARE(browser->textCursor().position(), stops[stops.size() - 2]);
    }

    // Tab goes to the first link after the line being read, Shift+Tab to the last one before
    // it, and Enter follows the link Tab reached; past the last link Tab comes round.
    void tabGoesToTheNextLinkFromTheCaret_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QString();
        QTest::newRow("ar") << QStringLiteral("ar");
    }
    void tabGoesToTheNextLinkFromTheCaret() {
        QFETCH(QString, language);
        QTextBrowser* browser = OpenHelp(language, 0);
        // The contents: its links one to a line. Three lines down, on the second link's line.
        std::vector<std::pair<int, int>> links;
        for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                if (f.charFormat().isAnchor() && !f.charFormat().anchorHref().isEmpty()) {
                    if (!links.empty() && links.back().second == f.position()) {
                        links.back().second = f.position() + f.length();
                    } else {
                        links.emplace_back(f.position(), f.position() + f.length());
                    }
                }
            }
        }
        QVERIFY(links.size() >= 4);
        QTextCursor middle(browser->document());
        middle.setPosition(links[2].first);
        middle.movePosition(QTextCursor::StartOfBlock);
        middle.movePosition(QTextCursor::PreviousCharacter); // the line before the third link
        browser->setTextCursor(middle);
        const auto selected = [browser] {
            const QTextCursor c = browser->textCursor();
            return std::pair{c.selectionStart(), c.selectionEnd()};
        };
        const int scrolled = browser->verticalScrollBar()->value();
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(selected(), links[2]);
        QVERIFY(browser->hasFocus());
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(selected(), links[3]);
        QTest::keyClick(browser, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(selected(), links[2]);
        QTest::keyClick(browser, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(selected(), links[1]);
        QVERIFY(browser->verticalScrollBar()->value() <= scrolled + browser->height());
        // Round the ends.
        QTest::keyClick(browser, Qt::Key_Tab, Qt::ShiftModifier);
        QTest::keyClick(browser, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(selected(), links.back());
        QTest::keyClick(browser, Qt::Key_Tab);
        QCOMPARE(selected(), links.front());
        // Enter follows the link reached: the caret goes to its topic.
        QTest::keyClick(browser, Qt::Key_Tab);
        const int before = browser->textCursor().position();
        QTest::keyClick(browser, Qt::Key_Return);
        QVERIFY(!browser->textCursor().hasSelection());
        QVERIFY(browser->textCursor().position() > before);
    }

    // Offsets count characters, as the accessibility bus does, a character beyond the basic
    // plane one like any other: in the count, the caret, selections, queries and edits.
    void offsetsCountCharacters() {
        QLineEdit* edit = Form4->Edit1;
        edit->setText(QStringLiteral("Ana 🎉 Cruz")); // 10 characters in 11 units
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(edit);
        QAccessibleTextInterface* t = i->textInterface();
        QCOMPARE(t->characterCount(), 10);
        edit->end(false);
        QCOMPARE(t->cursorPosition(), 10);
        QCOMPARE(t->text(0, 10), edit->text());
        const auto at = [t](int offset, Type type) {
            Piece p;
            p.text = t->textAtOffset(offset, type, &p.start, &p.end);
            return Show(p);
        };
        QCOMPARE(at(10, QAccessible::WordBoundary), QStringLiteral("'Cruz' (6-10)"));
        QCOMPARE(at(-2, QAccessible::WordBoundary), QStringLiteral("'Cruz' (6-10)"));
        QCOMPARE(at(4, QAccessible::WordBoundary), QStringLiteral("'Ana 🎉 ' (0-6)")); // no word
        QCOMPARE(at(4, QAccessible::CharBoundary), QStringLiteral("'🎉' (4-5)"));
        QCOMPARE(at(5, QAccessible::CharBoundary), QStringLiteral("' ' (5-6)"));
        QCOMPARE(at(0, QAccessible::LineBoundary), QStringLiteral("'Ana 🎉 Cruz' (0-10)"));
        int start = -1;
        int end = -1;
        t->attributes(3, &start, &end);
        QCOMPARE((std::pair{start, end}), (std::pair{0, 10}));
        QCOMPARE(t->text(4, 5), QStringLiteral("🎉"));
        edit->setSelection(4, 3); // units: the emoji and the space
        t->selection(0, &start, &end);
        QCOMPARE((std::pair{start, end}), (std::pair{4, 6}));
        t->setSelection(0, 6, 10);
        QCOMPARE(edit->selectedText(), QStringLiteral("Cruz"));
        t->setCursorPosition(5);
        QCOMPARE(edit->cursorPosition(), 6);
        QVERIFY(!t->characterRect(9).isEmpty());
        QVERIFY(t->characterRect(10).isEmpty());
        QAccessibleEditableTextInterface* e = i->editableTextInterface();
        e->insertText(5, QStringLiteral("!"));
        QCOMPARE(edit->text(), QStringLiteral("Ana 🎉! Cruz"));
        e->deleteText(4, 5);
        QCOMPARE(edit->text(), QStringLiteral("Ana ! Cruz"));
        edit->setText(QStringLiteral("😀 x"));
        QCOMPARE(t->characterCount(), 3);
        QCOMPARE(at(2, QAccessible::CharBoundary), QStringLiteral("'x' (2-3)"));
        QCOMPARE(at(-1, QAccessible::WordBoundary), QStringLiteral("'x' (2-3)"));
    }

    // The field still edits as the toolkit's does: a reader's inserts and deletes arrive, the
    // name's length limit holds, and the name is the field's label.
    void nameFieldsEditAndAreNamed() {
        QLineEdit* edit = Form4->Edit1;
        edit->setText(QStringLiteral("Ann"));
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(i->role(), QAccessible::EditableText);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Name:"));
        QCOMPARE(i->text(QAccessible::Value), QStringLiteral("Ann"));
        QVERIFY(i->state().editable && i->state().focusable);
        QAccessibleEditableTextInterface* e = i->editableTextInterface();
        QVERIFY(e != nullptr);
        e->insertText(3, QStringLiteral("a Lee"));
        e->deleteText(0, 1);
        e->replaceText(0, 3, QStringLiteral("Eva"));
        QCOMPARE(edit->text(), QStringLiteral("Eva Lee"));
        e->insertText(7, QString(qsizetype{2} * MaxNameLength, u'x'));
        QCOMPARE(edit->text().size(), MaxNameLength);
        QCOMPARE(i->textInterface()->selectionCount(), 0);
        i->textInterface()->setSelection(0, 1, 3);
        QCOMPARE(edit->selectedText(), QStringLiteral("va"));
        QCOMPARE(i->textInterface()->selectionCount(), 1);
        int start = -1;
        int end = -1;
        i->textInterface()->selection(0, &start, &end);
        QCOMPARE((std::pair{start, end}), (std::pair{1, 3}));
        i->textInterface()->setCursorPosition(2);
        QCOMPARE(edit->cursorPosition(), 2);
        edit->setText(QStringLiteral("Computer"));
        const QRect r = i->textInterface()->characterRect(0);
        QVERIFY(!r.isEmpty());
        QVERIFY(edit->rect().contains(edit->mapFromGlobal(r.center())));
    }
};

} // namespace gridora::test

QTEST_MAIN(gridora::test::AccessibleTextTest)
#include "accessible_text_test.moc"
