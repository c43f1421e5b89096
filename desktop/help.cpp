// A small help viewer of our own, beside the game window; the game never waits for it.
#include "help.h"

#include "announcer.h"
#include "gridora_config.h"
#include "help_place.h"
#include "languages.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QPointer>
#include <QProcess>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextBrowser>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace gridora {

namespace {
// Quiet unless asked for, e.g. QT_LOGGING_RULES="gridora.help.info=true".
Q_LOGGING_CATEGORY(lcHelp, "gridora.help", QtWarningMsg)

QString& HelpFileName() {
    static QString name;
    return name;
}

// Bounds on a help document's structure and on the work of laying it out, each far above
// the shipped help's (depth 6, one level of tables, words under 40 characters, a cost of
// about 22,000) and low enough that the worst document within all of them is laid out in well
// under 100 ms. The cost counts a character of text as 1, an element as 20 and a table cell as
// 80, each times 3 inside a table and 9 inside a table in a table: the toolkit measures a
// table's contents several times over, once more for each level.
constexpr int MaxDepth = 32;
constexpr int MaxTableDepth = 2;
constexpr qsizetype MaxUnbrokenRun = 400;
constexpr qint64 MaxLayoutCost = qint64{48} * 1024;
constexpr qint64 ElementCost = 20;
constexpr qint64 CellCost = 80;
constexpr qint64 TableWeight[MaxTableDepth + 1] = {1, 3, 9};

bool IsOneOf(const QString& name, std::initializer_list<const char*> names) {
    return std::any_of(names.begin(), names.end(),
                       [&name](const char* n) { return name == QLatin1String(n); });
}

// Elements that hold no content, and those that the next one of their kind closes: neither
// nests what follows.
bool IsVoid(const QString& name) {
    return IsOneOf(name, {"br", "hr", "img", "meta", "link", "input", "col", "area", "base", "wbr",
                          "param", "source", "embed", "track"});
}
bool IsClosedBySibling(const QString& name) {
    return IsOneOf(name, {"p", "li", "dt", "dd", "tr", "td", "th", "option"});
}
// Elements that start a new line, so text on either side is not one word.
bool BreaksText(const QString& name) {
    return IsOneOf(name, {"br",         "p",      "div",  "td",   "th",   "tr",    "li",
                          "ul",         "ol",     "dl",   "dt",   "dd",   "table", "h1",
                          "h2",         "h3",     "h4",   "h5",   "h6",   "hr",    "pre",
                          "blockquote", "center", "body", "head", "html", "title", "style"});
}

void AppendText(QString& text, QChar c) {
    if (c.isSpace()) {
        if (!text.isEmpty() && text.back() != QLatin1Char(' ')) {
            text += QLatin1Char(' ');
        }
    } else {
        text += c;
    }
}

qsizetype LongestUnbrokenRun(const QString& text) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    qsizetype longest = 0;
    qsizetype last = 0;
    for (qsizetype at = finder.toNextBoundary(); at >= 0; at = finder.toNextBoundary()) {
        longest = std::max(longest, at - last);
        last = at;
    }
    return longest;
}

QString Message(HelpFileProblem problem, const QString& name, const QString& path, int error) {
    const QString file = path.toHtmlEscaped();
    QString why;
    switch (problem) {
    case HelpFileProblem::None:
        break;
    case HelpFileProblem::NotFound:
        why =
            QCoreApplication::translate("HelpViewer", "The help file <b>%1</b> could not be found.")
                .arg(name.toHtmlEscaped());
        break;
    case HelpFileProblem::NotRegular:
        why = QCoreApplication::translate("HelpViewer",
                                          "The help file <b>%1</b> is not a regular file.")
                  .arg(file);
        break;
    case HelpFileProblem::Unreadable:
        why = QCoreApplication::translate("HelpViewer",
                                          "The help file <b>%1</b> could not be read: %2.")
                  .arg(file, QString::fromLocal8Bit(std::strerror(error)).toHtmlEscaped());
        break;
    case HelpFileProblem::TooLarge:
        why = QCoreApplication::translate("HelpViewer",
                                          "The help file <b>%1</b> is too large: a help "
                                          "file holds at most %2 KiB.")
                  .arg(file)
                  .arg(MaxHelpFileSize / 1024);
        break;
    case HelpFileProblem::TooComplex:
        why = QCoreApplication::translate("HelpViewer",
                                          "The help file <b>%1</b> is too complex to show: its "
                                          "markup is nested too deeply or holds too much to lay "
                                          "out at once.")
                  .arg(file);
        break;
    }
    return QStringLiteral("<h2>%1</h2><p>%2</p>")
        .arg(QCoreApplication::translate("HelpViewer", "Help is not available"), why);
}

// Only the document itself is read: an image or style sheet it names could be a FIFO or a
// device, and the help needs none. Empty data, not no data: given none, the document would
// read the file itself.
class HelpBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl&) override { return QByteArray(); }

  protected:
    // A link reached with Tab is only selected, which a screen reader does not say.
    bool focusNextPrevChild(bool next) override {
        const bool moved = QTextBrowser::focusNextPrevChild(next);
        const QTextCursor at = textCursor();
        if (moved && hasFocus() && at.hasSelection() && at.charFormat().isAnchor()) {
            Announce(*window(),
                     QCoreApplication::translate("HelpViewer", "Link: %1").arg(at.selectedText()));
        }
        return moved;
    }
};

// The document as a screen reader reads it: read-only text with the caret, a line being a line
// as laid out, and the marks the toolkit keeps at the edges of tables and cells read as line
// ends, so a table reads cell by cell.
class BrowserAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit BrowserAccessible(HelpBrowser* browser)
        : QAccessibleWidget(browser, QAccessible::EditableText), browser_(browser) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    void selection(int index, int* start, int* end) const override {
        const QTextCursor c = browser_->textCursor();
        *start = index == 0 && c.hasSelection() ? c.selectionStart() : 0;
        *end = index == 0 && c.hasSelection() ? c.selectionEnd() : 0;
    }
    int selectionCount() const override { return browser_->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { setCursorPosition(cursorPosition()); }
    void setSelection(int, int start, int end) override {
        QTextCursor c = Cursor(start);
        c.setPosition(Clamp(end), QTextCursor::KeepAnchor);
        browser_->setTextCursor(c);
    }
    int cursorPosition() const override { return browser_->textCursor().position(); }
    void setCursorPosition(int position) override { browser_->setTextCursor(Cursor(position)); }
    QString text(int start, int end) const override {
        QString all = browser_->document()->toPlainText(); // frame marks become line ends
        start = std::clamp(start, 0, int(all.size()));
        end = end < 0 ? int(all.size()) : std::clamp(end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override {
        if (type != QAccessible::LineBoundary) {
            return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
        }
        const QTextBlock block = browser_->document()->findBlock(Clamp(offset));
        *start = block.position();
        *end = std::min(block.position() + block.length(), characterCount());
        if (const QTextLayout* layout = block.layout(); layout != nullptr) {
            const QTextLine line = layout->lineForTextPosition(Clamp(offset) - block.position());
            if (line.isValid()) {
                *start = block.position() + line.textStart();
                *end = *start + line.textLength();
                // A block's last line ends with its line end, as a line of plain text does.
                if (line.lineNumber() == layout->lineCount() - 1) {
                    *end = std::min(*end + 1, characterCount());
                }
            }
        }
        return text(*start, *end);
    }
    int characterCount() const override { return browser_->document()->characterCount() - 1; }
    QRect characterRect(int offset) const override {
        const QRect r = browser_->cursorRect(Cursor(offset));
        return QRect(browser_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int offsetAtPoint(const QPoint& point) const override {
        return browser_->cursorForPosition(browser_->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int start, int) override {
        browser_->setTextCursor(Cursor(start));
        browser_->ensureCursorVisible();
    }
    QString attributes(int, int* start, int* end) const override {
        *start = 0; // one run of no attributes: the reader takes its pieces of text from runs
        *end = characterCount();
        return {};
    }

  private:
    int Clamp(int position) const { return std::clamp(position, 0, characterCount()); }
    QTextCursor Cursor(int position) const {
        QTextCursor c(browser_->document());
        c.setPosition(Clamp(position));
        return c;
    }

    HelpBrowser* browser_;
};

QAccessibleInterface* BrowserFactory(const QString&, QObject* object) {
    auto* browser = dynamic_cast<HelpBrowser*>(object);
    return browser != nullptr ? new BrowserAccessible(browser) : nullptr;
}

// A plain top-level widget reads as a bare filler; the viewer is a window with its title.
QAccessibleInterface* ViewerFactory(const QString&, QObject* object) {
    auto* viewer = dynamic_cast<HelpViewer*>(object);
    return viewer != nullptr ? new QAccessibleWidget(viewer, QAccessible::Window) : nullptr;
}
// Laid out in a process of its own, the document is judged by what it costs there; a process
// that is still at it after this much time, whatever the machine's load, is stopped.
constexpr int CheckDeadlineMs = 20'000;
// A document taller or wider than this is not one anyone scrolls through (margins of 1e8 px
// overflow the toolkit's coordinates).
constexpr double MaxLaidOutSize = 1'000'000;

QByteArray Digest(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}
} // namespace

QStringList LocalisedHelpFiles(const QString& name, const QString& language) {
    QStringList names;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0) {
        for (QString lang = language; !lang.isEmpty(); lang = lang.section(u'_', 0, -2)) {
            names << name.left(dot + 1) + lang + name.mid(dot);
            if (!lang.contains(u'_')) {
                break;
            }
        }
    }
    names << name;
    return names;
}

HelpFileRead ReadHelpFile(const QString& path) {
    HelpFileRead result;
    const auto fail = [&result](HelpFileProblem problem, int error = 0) {
        result.problem = problem;
        result.error = error;
        return result;
    };
    const auto failWithErrno = [&fail] {
        const int error = errno;
        return fail(error == ENOENT || error == ENOTDIR ? HelpFileProblem::NotFound
                                                        : HelpFileProblem::Unreadable,
                    error);
    };
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening: opening a device can have effects of its own.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        return failWithErrno();
    }
    if (!S_ISREG(st.st_mode)) {
        return fail(HelpFileProblem::NotRegular);
    }
    if (st.st_size > MaxHelpFileSize) {
        return fail(HelpFileProblem::TooLarge);
    }
    // Non-blocking, and looked at again once open: something else may have taken the name.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return failWithErrno();
    }
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    if (::fstat(fd, &st) != 0) {
        return failWithErrno();
    }
    if (!S_ISREG(st.st_mode)) {
        return fail(HelpFileProblem::NotRegular);
    }
    // One byte more than the limit tells a file that grew since stat.
    QByteArray bytes(MaxHelpFileSize + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failWithErrno();
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    if (got > MaxHelpFileSize) {
        return fail(HelpFileProblem::TooLarge);
    }
    bytes.truncate(got);
    result.bytes = std::move(bytes);
    return result;
}

// A rough reading of the markup, erring on the side of more nesting and longer words than the
// toolkit's parser sees: unknown tags nest, entities never break a word.
bool HelpWithinBounds(const QString& html) {
    QString text;
    text.reserve(html.size());
    std::vector<QString> open; // the elements around the current point
    qsizetype tables = 0;      // how many of them are tables
    qint64 cost = 0;
    const auto addText = [&](QChar c) {
        const qsizetype before = text.size();
        AppendText(text, c);
        cost += (text.size() - before) * TableWeight[tables];
    };
    const qsizetype n = html.size();
    qsizetype i = 0;
    while (i < n && cost <= MaxLayoutCost) {
        const QChar c = html[i];
        if (c == QLatin1Char('&')) {
            qsizetype end = i + 1;
            while (end < n && end - i < 12 && html[end].isLetterOrNumber()) {
                ++end;
            }
            addText(QLatin1Char('x'));
            i = end < n && html[end] == QLatin1Char(';') ? end + 1 : i + 1;
            continue;
        }
        if (c != QLatin1Char('<')) {
            addText(c);
            ++i;
            continue;
        }
        if (html.mid(i, 4) == QLatin1String("<!--")) {
            const qsizetype end = html.indexOf(QLatin1String("-->"), i + 4);
            i = end < 0 ? n : end + 3;
            continue;
        }
        qsizetype j = i + 1;
        const bool closing = j < n && html[j] == QLatin1Char('/');
        if (closing) {
            ++j;
        }
        if (j < n && !closing && (html[j] == QLatin1Char('!') || html[j] == QLatin1Char('?'))) {
            const qsizetype end = html.indexOf(QLatin1Char('>'), j);
            i = end < 0 ? n : end + 1;
            continue;
        }
        if (j >= n || !html[j].isLetter()) {
            addText(c);
            ++i;
            continue;
        }
        const qsizetype nameStart = j;
        while (j < n && html[j].isLetterOrNumber()) {
            ++j;
        }
        const QString name = html.mid(nameStart, j - nameStart).toLower();
        const qsizetype end = html.indexOf(QLatin1Char('>'), j);
        const bool selfClosing = end > 0 && html[end - 1] == QLatin1Char('/');
        i = end < 0 ? n : end + 1;
        if (BreaksText(name)) {
            addText(QLatin1Char(' '));
        }
        if (closing) {
            const auto at = std::find(open.rbegin(), open.rend(), name);
            if (at != open.rend()) {
                open.erase(std::prev(at.base()), open.end());
                tables = std::count(open.begin(), open.end(), QLatin1String("table"));
            }
            continue;
        }
        cost += ElementCost * TableWeight[tables];
        if (name == QLatin1String("td") || name == QLatin1String("th")) {
            cost += CellCost * TableWeight[tables];
        }
        if (selfClosing || IsVoid(name) || IsClosedBySibling(name)) {
            continue;
        }
        open.push_back(name);
        if (name == QLatin1String("table") && ++tables > MaxTableDepth) {
            return false;
        }
        if (open.size() > MaxDepth) {
            return false;
        }
    }
    return cost <= MaxLayoutCost && LongestUnbrokenRun(text) <= MaxUnbrokenRun;
}

bool IsShippedHelp(const QByteArray& bytes) {
    const QByteArray digest = Digest(bytes);
    return std::any_of(std::begin(config::ShippedHelpDigests), std::end(config::ShippedHelpDigests),
                       [&digest](const char* d) { return digest == d; });
}

// Beside the executable in the build tree, ../libexec/gridora beside it in an install under any
// prefix, then the configured folder.
QString HelpCheckProgram() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    for (const QString& dir : {exeDir, exeDir + QStringLiteral("/../libexec/gridora"),
                               QString::fromUtf8(config::HelpCheckDir)}) {
        const QFileInfo program(QDir(dir).filePath(QStringLiteral("gridora-help-check")));
        if (program.isFile() && program.isExecutable()) {
            return program.absoluteFilePath();
        }
    }
    return {};
}

void CheckHelpLayout(const QByteArray& html, QSize size, const QString& style, const QFont& font,
                     QObject* context, std::function<void(bool fits)> done) {
    const QString program = HelpCheckProgram();
    if (program.isEmpty()) {
        qCWarning(lcHelp, "gridora-help-check is not installed: only the shipped help is shown");
        auto* later = new QTimer(context);
        later->setSingleShot(true);
        QObject::connect(later, &QTimer::timeout, later, [later, done = std::move(done)] {
            later->deleteLater();
            done(false);
        });
        later->start(0);
        return;
    }
    auto* process = new QProcess(context);
    // Answers once, on the window's thread, and never from inside this call.
    auto answer = [process, done = std::move(done), answered = false](bool fits) mutable {
        if (answered) {
            return;
        }
        answered = true;
        process->disconnect();
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000); // killed: ends at once
        }
        process->deleteLater();
        done(fits);
    };
    auto shared = std::make_shared<decltype(answer)>(std::move(answer));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    process->setProcessEnvironment(env);
    process->setStandardErrorFile(QProcess::nullDevice()); // the toolkit's chatter there
    QObject::connect(process, &QProcess::finished, process,
                     [process, shared](int code, QProcess::ExitStatus status) {
                         // "WIDTH HEIGHT MILLISECONDS"
                         const QList<QByteArray> answer =
                             process->readAllStandardOutput().trimmed().split(' ');
                         const bool done =
                             status == QProcess::NormalExit && code == 0 && answer.size() == 3;
                         const double w = done ? answer[0].toDouble() : -1;
                         const double h = done ? answer[1].toDouble() : -1;
                         qCInfo(lcHelp, "Help layout check: exit %d, %g x %g px, %s ms", code, w, h,
                                done ? answer[2].constData() : "-");
                         (*shared)(w >= 0 && h >= 0 && w <= MaxLaidOutSize && h <= MaxLaidOutSize);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [shared](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             (*shared)(false);
                         }
                     });
    auto* deadline = new QTimer(process);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, process, [shared] { (*shared)(false); });
    deadline->start(CheckDeadlineMs);
    process->start(program, {QString::number(size.width()), QString::number(size.height()), style,
                             font.toString(), QString::number(HelpLayoutBudgetMs)});
    process->write(html);
    process->closeWriteChannel();
}

void SetHelpFile(const QString& name) {
    HelpFileName() = name;
}

QString HelpFile() {
    return HelpFileName();
}

// ../share/gridora beside the executable finds the help file of an install under any prefix,
// a staging folder included; the compiled-in data folder comes last.
QStringList HelpSearchPath() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {exeDir, QDir::cleanPath(exeDir + QStringLiteral("/../share/gridora")),
            QDir(QString::fromUtf8(config::DataDir)).filePath(QStringLiteral("gridora"))};
}

void HelpContext(int context) {
    HelpViewer::Instance().ShowTopic(context);
}

void HelpCommand(int command, int data) {
    (void)data;
    if (command == HELP_CONTENTS) {
        HelpViewer::Instance().ShowTopic(0);
    }
}

HelpViewer& HelpViewer::Instance() {
    // Lives until the process ends. The factory comes first: the viewer's accessible
    // interface is made once and kept.
    static HelpViewer* viewer = (QAccessible::installFactory(&ViewerFactory),
                                 QAccessible::installFactory(&BrowserFactory), new HelpViewer);
    return *viewer;
}

HelpViewer::HelpViewer() : browser_(new HelpBrowser(this)) {
    setObjectName("HelpViewer");
    setWindowTitle(QCoreApplication::translate("HelpViewer", "Gridora Help"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing the game ends the program
    browser_->setOpenLinks(false);
    // A caret the arrows move, so a screen reader reads line by line; Tab goes from link to
    // link and Enter follows the one reached.
    browser_->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
            GoToAnchor(url.fragment());
            // The caret moved without an arrow key, and a screen reader would not say so.
            Announce(*this, browser_->textCursor().block().text());
        }
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(460, 520);
}

void HelpViewer::PlaceBesideMainWindow() {
    // The window the help was asked from, or the dialog's owner when a dialog asked.
    QWidget* main = QApplication::activeWindow();
    while (main != nullptr && main->parentWidget() != nullptr) {
        main = main->parentWidget()->window();
    }
    if (main == nullptr || main == this) {
        main = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(top) != nullptr && top->isVisible()) {
                main = top;
                break;
            }
        }
    }
    const QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // Before it is first shown the window has no frame yet: the main window's tells its size.
    const QSize margins = main != nullptr ? main->frameGeometry().size() - main->size()
                                          : frameGeometry().size() - size();
    // Without a main window, where the window stands, kept on the screen.
    const QRect mainFrame =
        main != nullptr ? main->frameGeometry() : QRect(pos() - QPoint(HelpGap, 0), QSize(0, 0));
    // A program that reads right to left opens its help on the main window's left.
    const HelpSide side =
        QGuiApplication::layoutDirection() == Qt::RightToLeft ? HelpSide::Left : HelpSide::Right;
    const QRect place =
        HelpWindowPlace(mainFrame, size() + margins, screen->availableGeometry(), side);
    move(place.topLeft());
    resize(place.size() - margins);
}

// The files to try, read at once (each at most the size limit), and where the search stands.
struct HelpViewer::Search {
    // Tells a search's late answer from one for a search that has been replaced.
    std::uint64_t id = ++last;
    static inline std::uint64_t last = 0;
    struct Candidate {
        QString path;
        HelpFileRead read;
    };
    std::vector<Candidate> candidates;
    std::size_t next = 0;
    // The first copy that could not be shown, which says why when none can.
    HelpFileProblem problem = HelpFileProblem::NotFound;
    QString problemPath;
    int problemError = 0;
};

namespace {
// What the layout process said of each document, by digest, for as long as the program runs.
QHash<QByteArray, bool>& Verdicts() {
    static QHash<QByteArray, bool> verdicts;
    return verdicts;
}
} // namespace

HelpViewer::~HelpViewer() = default;

HelpViewer::Outcome HelpViewer::Load() {
    const QString name = HelpFile();
    const QString wanted = name + u'/' + CurrentLanguage();
    if (loadedName_ == wanted && (!loadedPath_.isEmpty() || search_ != nullptr)) {
        return search_ != nullptr ? Outcome::Pending : Outcome::Shown;
    }
    loadedName_ = wanted;
    loadedPath_.clear();
    // The help in the user's language wherever it is installed, else the English one. A copy
    // that cannot be shown does not hide a good one later on; when none can be shown, the
    // first one found says why.
    search_ = std::make_unique<Search>();
    for (const QString& localised : LocalisedHelpFiles(name, CurrentLanguage())) {
        for (const QString& dir : HelpSearchPath()) {
            const QString path = QFileInfo(QDir(dir).filePath(localised)).absoluteFilePath();
            search_->candidates.push_back({path, ReadHelpFile(path)});
        }
    }
    return Continue();
}

HelpViewer::Outcome HelpViewer::Continue() {
    Search& search = *search_;
    while (search.next < search.candidates.size()) {
        const Search::Candidate& candidate = search.candidates[search.next++];
        HelpFileProblem found = candidate.read.problem;
        QString html;
        if (found == HelpFileProblem::None) {
            html = QString::fromUtf8(candidate.read.bytes);
            // The quick look at the markup turns away the known kinds of costly document
            // before a process is started for it.
            if (!HelpWithinBounds(html)) {
                found = HelpFileProblem::TooComplex;
            }
        }
        if (found == HelpFileProblem::None && !IsShippedHelp(candidate.read.bytes)) {
            const QByteArray digest = Digest(candidate.read.bytes);
            const auto verdict = Verdicts().constFind(digest);
            if (verdict == Verdicts().cend()) {
                browser_->clear();
                const std::uint64_t current = search_->id;
                // A style that adjusts another has no name of its own to start by.
                const QStyle* style = browser_->style();
                if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
                    style = proxy->baseStyle();
                }
                CheckHelpLayout(candidate.read.bytes, browser_->size().expandedTo({100, 100}),
                                style->name(), browser_->font(), this,
                                [this, current, digest](bool fits) {
                                    if (search_ == nullptr || search_->id != current) {
                                        return; // another file or language was asked for since
                                    }
                                    Verdicts().insert(digest, fits);
                                    --search_->next; // judged again, now with its verdict
                                    if (Continue() == Outcome::Shown) {
                                        ShowCurrentTopic();
                                    }
                                });
                return Outcome::Pending;
            }
            if (!*verdict) {
                found = HelpFileProblem::TooComplex;
            }
        }
        if (found == HelpFileProblem::None) {
            browser_->setHtml(html);
            loadedPath_ = candidate.path;
            problem_ = HelpFileProblem::None;
            search_.reset();
            qCInfo(lcHelp, "Loaded help file %s", qUtf8Printable(loadedPath_));
            return Outcome::Shown;
        }
        if (found == HelpFileProblem::NotFound) {
            continue;
        }
        qCInfo(lcHelp, "Help file %s not shown (%d)", qUtf8Printable(candidate.path), int(found));
        if (search.problem == HelpFileProblem::NotFound) {
            search.problem = found;
            search.problemPath = candidate.path;
            search.problemError = candidate.read.error;
        }
    }
    const QString name = HelpFile();
    if (search.problem == HelpFileProblem::NotFound) {
        qCInfo(lcHelp, "Help file %s not found in %s", qUtf8Printable(name),
               qUtf8Printable(HelpSearchPath().join(QStringLiteral(", "))));
    }
    problem_ = search.problem;
    browser_->setHtml(Message(search.problem, name, search.problemPath, search.problemError));
    search_.reset();
    return Outcome::Message;
}

void HelpViewer::ShowTopic(int context) {
    // Titled again each time: tests change the language while the viewer lives on.
    setWindowTitle(QCoreApplication::translate("HelpViewer", "Gridora Help"));
    if (!isVisible()) {
        PlaceBesideMainWindow();
    }
    // Shown first, so the document is laid out before it is scrolled.
    show();
    raise();
    activateWindow();
    currentContext_ = context;
    if (Load() == Outcome::Shown) {
        ShowCurrentTopic();
    }
    browser_->setFocus(Qt::OtherFocusReason);
}

void HelpViewer::ShowCurrentTopic() {
    if (currentContext_ == 0) {
        // Making the cursor visible alone can leave the document's top margin scrolled off.
        browser_->moveCursor(QTextCursor::Start);
        browser_->verticalScrollBar()->setValue(0);
    } else {
        GoToAnchor(QStringLiteral("context-%1").arg(currentContext_));
    }
}

// Escape closes the viewer, as it closes a dialog.
void HelpViewer::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(e);
}

// The caret goes to the anchor too: a screen reader reads on from the caret, not from where
// the view is scrolled to.
void HelpViewer::GoToAnchor(const QString& name) {
    const auto named = [&name](const QTextCharFormat& format) {
        return format.isAnchor() && format.anchorNames().contains(name);
    };
    // Where the toolkit looks for an anchor too: the block's own format, then its fragments'.
    for (QTextBlock block = browser_->document()->begin(); block.isValid(); block = block.next()) {
        bool here = named(block.charFormat());
        for (auto it = block.begin(); !here && !it.atEnd(); ++it) {
            here = named(it.fragment().charFormat());
        }
        if (here) {
            QTextCursor at(block);
            // An anchor on a line of its own: the caret goes on to the topic's heading.
            if (block.text().trimmed().isEmpty()) {
                at.movePosition(QTextCursor::NextBlock);
            }
            browser_->setTextCursor(at);
            break;
        }
    }
    browser_->scrollToAnchor(name);
}

} // namespace gridora
