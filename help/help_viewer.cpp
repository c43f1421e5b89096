// The help viewer: the one window that shows the help file, beside the game window; the game
// never waits for it.
#include "help_viewer.h"

#include "accessible_factory.h"
#include "announcer.h"
#include "help_accessible.h"
#include "help_cost.h"
#include "help_layout.h"
#include "help_place.h"
#include "languages.h"
#include "on_screen.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QMainWindow>
#include <QProxyStyle>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QVBoxLayout>
#include <cstdint>
#include <cstring>
#include <vector>

namespace gridora {

namespace {
// Quiet unless asked for, e.g. QT_LOGGING_RULES="gridora.help.info=true".
Q_LOGGING_CATEGORY(lcHelp, "gridora.help", QtWarningMsg)

// A plain top-level widget reads as a bare filler; the viewer is a window with its title.
class ViewerAccessible : public QAccessibleWidget {
  public:
    explicit ViewerAccessible(HelpViewer* viewer)
        : QAccessibleWidget(viewer, QAccessible::Window) {}
};

} // namespace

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
    // Lives until the process ends. The factories come first: the viewer's accessible
    // interface is made once and kept.
    static HelpViewer* viewer = (InstallAccessible<HelpViewer, ViewerAccessible>(),
                                 InstallHelpBrowserAccessibility(), new HelpViewer);
    return *viewer;
}

HelpViewer::HelpViewer() : browser_(new HelpViewerBrowser(this)) {
    setObjectName("HelpViewer");
    setWindowTitle(QCoreApplication::translate("HelpViewer", "Gridora Help"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing the game ends the program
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
    QString problemReason;
    // Why the documents that could not be checked were not, by digest: asked again only by
    // the next search.
    QHash<QByteArray, QString> unchecked;
};

namespace {
// What the layout process judged of each document, by digest, for as long as the program runs;
// a check that could not be made is no judgement and is made again next time.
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
        QString reason;
        if (found == HelpFileProblem::None && !IsShippedHelp(candidate.read.bytes)) {
            const std::optional<HelpFileProblem> judged = Judge(candidate.read.bytes, reason);
            if (!judged) {
                return Outcome::Pending;
            }
            found = *judged;
        }
        if (found == HelpFileProblem::None) {
            SetHelpDocument(*browser_, html);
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
            search.problemReason = reason;
        }
    }
    const QString name = HelpFile();
    if (search.problem == HelpFileProblem::NotFound) {
        qCInfo(lcHelp, "Help file %s not found in %s", qUtf8Printable(name),
               qUtf8Printable(HelpSearchPath().join(QStringLiteral(", "))));
    }
    problem_ = search.problem;
    browser_->setHtml(HelpProblemMessage(search.problem, name, search.problemPath,
                                         search.problemError, search.problemReason));
    search_.reset();
    return Outcome::Message;
}

std::optional<HelpFileProblem> HelpViewer::Judge(const QByteArray& bytes, QString& reason) {
    const QByteArray digest = HelpDigest(bytes);
    if (const auto verdict = Verdicts().constFind(digest); verdict != Verdicts().cend()) {
        return *verdict ? HelpFileProblem::None : HelpFileProblem::TooComplex;
    }
    if (const auto failed = search_->unchecked.constFind(digest);
        failed != search_->unchecked.cend()) {
        reason = *failed;
        return HelpFileProblem::Unchecked;
    }
    browser_->clear();
    const std::uint64_t current = search_->id;
    // A style that adjusts another has no name of its own to start by.
    const QStyle* style = browser_->style();
    if (const auto* proxy = qobject_cast<const QProxyStyle*>(style)) {
        style = proxy->baseStyle();
    }
    CheckHelpLayout(bytes, browser_->size().expandedTo({100, 100}), style->name(), browser_->font(),
                    this, [this, current, digest](const HelpCheckVerdict& verdict) {
                        if (search_ == nullptr || search_->id != current) {
                            return; // another file or language was asked for since
                        }
                        if (verdict.Judged()) {
                            Verdicts().insert(digest, verdict.result == HelpCheckResult::Fits);
                        } else {
                            search_->unchecked.insert(digest, HelpCheckFailure(verdict));
                        }
                        --search_->next; // judged again, now with its verdict
                        if (Continue() == Outcome::Shown) {
                            ShowCurrentTopic();
                        }
                    });
    return std::nullopt;
}

void HelpViewer::ShowTopic(int context) {
    // Titled again each time: tests change the language while the viewer lives on.
    setWindowTitle(QCoreApplication::translate("HelpViewer", "Gridora Help"));
    if (!isVisible()) {
        PlaceHelpWindow(*this);
    } else {
        // The screen may have shrunk or gone since it was placed, and the user is looking for it.
        BringOnScreen(*this);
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

// Closed, the window is only hidden: the toolkit would drop its native window, and making it
// anew, with every size of the window icon on X11, was most of a later F1's time.
void HelpViewer::closeEvent(QCloseEvent* e) {
    e->ignore();
    hide();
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
