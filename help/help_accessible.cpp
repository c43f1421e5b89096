// The help viewer's accessible text: the document read as read-only text with a caret, and
// the viewer read as a window.
#include "help_accessible.h"

#include "accessible_factory.h"
#include "accessible_text.h"
#include "announcer.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>
#include <algorithm>
#include <vector>

namespace gridora {

namespace {
struct Link {
    int start;
    int end;
};

// The document's links in order, a link whose format changes inside it taken whole.
std::vector<Link> Links(const QTextDocument& document) {
    std::vector<Link> links;
    QString last;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            const QString href = format.isAnchor() ? format.anchorHref() : QString();
            if (href.isEmpty()) {
                continue;
            }
            if (!links.empty() && links.back().end == fragment.position() && href == last) {
                links.back().end = fragment.position() + fragment.length();
            } else {
                links.push_back({fragment.position(), fragment.position() + fragment.length()});
            }
            last = href;
        }
    }
    return links;
}

int LineCount(const QTextBlock& block) {
    const QTextLayout* layout = block.layout();
    return layout != nullptr ? std::max(layout->lineCount(), 1) : 1;
}

int LineStart(const QTextBlock& block, int line) {
    const QTextLayout* layout = block.layout();
    if (layout == nullptr || line < 0 || line >= layout->lineCount()) {
        return block.position();
    }
    return block.position() + layout->lineAt(line).textStart();
}

QTextTable* TableOf(const QTextBlock& block) {
    return QTextCursor(block).currentTable();
}

// Whether a table reads from the right: the toolkit lays every table's columns out from the
// left, so a right-to-left help writes its columns in that order and each cell's reading
// tells which way the row runs.
bool ReadsFromTheRight(const QTextTable& table) {
    if (table.format().layoutDirection() == Qt::RightToLeft) {
        return true;
    }
    const QTextTableCell first = table.cellAt(0, 0);
    return first.isValid() &&
           first.firstCursorPosition().block().textDirection() == Qt::RightToLeft;
}

// The document's lines in reading order, each by where it starts: row by row through a table,
// and within a row cell by cell in the writing direction.
std::vector<int> LinesInReadingOrder(const QTextDocument& document) {
    std::vector<int> lines;
    const auto add = [&lines](const QTextBlock& block) {
        for (int line = 0; line < LineCount(block); ++line) {
            lines.push_back(LineStart(block, line));
        }
    };
    for (QTextBlock block = document.begin(); block.isValid();) {
        QTextTable* table = TableOf(block);
        if (table == nullptr) {
            add(block);
            block = block.next();
            continue;
        }
        const bool fromTheRight = ReadsFromTheRight(*table);
        for (int row = 0; row < table->rows(); ++row) {
            for (int i = 0; i < table->columns(); ++i) {
                const int column = fromTheRight ? table->columns() - 1 - i : i;
                const QTextTableCell cell = table->cellAt(row, column);
                if (!cell.isValid() || cell.row() != row || cell.column() != column) {
                    continue; // a cell spanning several is read where it starts
                }
                const int end = cell.lastCursorPosition().block().position();
                for (QTextBlock b = cell.firstCursorPosition().block();
                     b.isValid() && b.position() <= end; b = b.next()) {
                    add(b);
                }
            }
        }
        while (block.isValid() && TableOf(block) == table) {
            block = block.next();
        }
    }
    return lines;
}

int LineStartAt(const QTextDocument& document, int position) {
    const QTextBlock block = document.findBlock(position);
    if (const QTextLayout* layout = block.layout(); layout != nullptr) {
        const QTextLine at = layout->lineForTextPosition(position - block.position());
        return LineStart(block, at.isValid() ? at.lineNumber() : 0);
    }
    return block.position();
}

// Where Down or Up puts the caret: the start of the next or previous line in reading order, so
// Up reads back what Down read. The toolkit's own vertical moves keep an x position: in
// right-to-left text they land past a paragraph's first line going down, and in a table they
// go to the cell below, so the cells beside it are never read. -1 at the ends.
int NextLineStart(const QTextDocument& document, int position, bool down) {
    const std::vector<int> lines = LinesInReadingOrder(document);
    const auto at = std::find(lines.begin(), lines.end(), LineStartAt(document, position));
    if (at == lines.end()) {
        return -1;
    }
    if (down) {
        return at + 1 != lines.end() ? *(at + 1) : -1;
    }
    return at != lines.begin() ? *(at - 1) : -1;
}

bool HasWords(const QTextBlock& block) {
    return !block.text().trimmed().isEmpty();
}

// Where Ctrl+Down or Ctrl+Up puts the caret: the start of the next paragraph with words in it
// in reading order, or of this one (going up from inside it) or the one before. -1 at the ends.
int NextParagraphStart(const QTextDocument& document, int position, bool down) {
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid()) {
        return -1;
    }
    if (!down && position > block.position() && HasWords(block)) {
        return block.position();
    }
    const std::vector<int> starts = LinesInReadingOrder(document);
    const auto here = std::find(starts.begin(), starts.end(), block.position());
    if (here == starts.end()) {
        return -1;
    }
    const auto paragraph = [&document](int at) {
        const QTextBlock b = document.findBlock(at);
        return b.position() == at && HasWords(b);
    };
    if (down) {
        const auto next = std::find_if(here + 1, starts.end(), paragraph);
        return next != starts.end() ? *next : -1;
    }
    const auto before = std::find_if(std::make_reverse_iterator(here), starts.rend(), paragraph);
    return before != starts.rend() ? *before : -1;
}

// Where a word move forwards or backwards puts the caret. The toolkit stops at a paragraph's
// end on the way, where a screen reader finds nothing between the stops to say; the move goes
// on to the next paragraph's start, or back to the previous paragraph's last word.
int NextWordStop(QTextDocument& document, int position, bool forwards) {
    QTextCursor c(&document);
    c.setPosition(position);
    if (!c.movePosition(forwards ? QTextCursor::NextWord : QTextCursor::PreviousWord)) {
        return -1;
    }
    while (c.atBlockEnd() && !(forwards ? c.atEnd() : c.atStart())) {
        if (!c.movePosition(forwards ? QTextCursor::NextBlock : QTextCursor::PreviousWord)) {
            break;
        }
    }
    return c.position();
}
} // namespace

// The toolkit's Tab starts from the document's first link, whatever has been read, unless a
// link is already selected; a link reached is only selected, which a screen reader does not
// say. Past the last link Tab comes round to the first.
bool HelpViewerBrowser::focusNextPrevChild(bool next) {
    const std::vector<Link> links = Links(*document());
    if (links.empty()) {
        return QTextBrowser::focusNextPrevChild(next);
    }
    const QTextCursor c = textCursor();
    const int from = next ? std::max(c.position(), c.anchor()) : std::min(c.position(), c.anchor());
    const auto after =
        std::find_if(links.begin(), links.end(), [from](const Link& l) { return l.start >= from; });
    const auto before = std::find_if(links.rbegin(), links.rend(),
                                     [from](const Link& l) { return l.start < from; });
    const Link link = next ? (after != links.end() ? *after : links.front())
                           : (before != links.rend() ? *before : links.back());
    QTextCursor selected(document());
    selected.setPosition(link.start);
    selected.setPosition(link.end, QTextCursor::KeepAnchor);
    linkStart_ = link.start;
    linkEnd_ = link.end;
    setTextCursor(selected);
    ensureCursorVisible();
    Announce(*window(), QCoreApplication::translate("HelpViewer", "Link: %1")
                            .arg(selected.selectedText().replace(QChar::ParagraphSeparator, u' ')));
    return true;
}

bool HelpViewerBrowser::OnLinkReached() const {
    const QTextCursor c = textCursor();
    return c.hasSelection() && c.selectionStart() == linkStart_ && c.selectionEnd() == linkEnd_;
}

void HelpViewerBrowser::keyPressEvent(QKeyEvent* e) {
    const Qt::KeyboardModifiers modifiers = e->modifiers() & ~Qt::KeypadModifier;
    const bool vertical = e->key() == Qt::Key_Down || e->key() == Qt::Key_Up;
    const bool across = e->key() == Qt::Key_Left || e->key() == Qt::Key_Right;
    int to = -2;
    if (vertical && modifiers == Qt::NoModifier) {
        to = NextLineStart(*document(), textCursor().position(), e->key() == Qt::Key_Down);
    } else if (vertical && modifiers == Qt::ControlModifier) {
        to = NextParagraphStart(*document(), textCursor().position(), e->key() == Qt::Key_Down);
    } else if (across && modifiers == Qt::ControlModifier) {
        // Left and Right as the line runs: in a right-to-left line Right goes back.
        const bool rtl = textCursor().block().textDirection() == Qt::RightToLeft;
        to = NextWordStop(*document(), textCursor().position(), (e->key() == Qt::Key_Right) != rtl);
    }
    if (to == -2) {
        HelpBrowser::keyPressEvent(e);
        return;
    }
    if (to >= 0) {
        QTextCursor c(document());
        c.setPosition(to);
        setTextCursor(c);
        ensureCursorVisible();
    }
}

namespace {
// The document as a screen reader reads it: read-only text with the caret, a line being a line
// as laid out, and the marks the toolkit keeps at the edges of tables and cells read as line
// ends, so a table reads cell by cell.
class BrowserAccessible : public QAccessibleWidget, public OwnTextAnswers {
  public:
    explicit BrowserAccessible(HelpViewerBrowser* browser)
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

    QString text(QAccessible::Text t) const override { return QAccessibleWidget::text(t); }
    using OwnTextAnswers::text;

  protected:
    QString WholeText() const override {
        return browser_->document()->toPlainText(); // frame marks become line ends
    }
    int Caret() const override { return browser_->textCursor().position(); }
    void SetCaret(int units) override { browser_->setTextCursor(Cursor(units)); }
    // A link reached by Tab is said as "Link: ..." then; read as a selection too, it would be
    // said twice.
    bool Selected(int* start, int* end) const override {
        const QTextCursor c = browser_->textCursor();
        *start = c.selectionStart();
        *end = c.selectionEnd();
        return c.hasSelection() && !browser_->OnLinkReached();
    }
    void Select(int start, int end) override {
        QTextCursor c = Cursor(start);
        c.setPosition(Clamp(end), QTextCursor::KeepAnchor);
        browser_->setTextCursor(c);
    }
    void Deselect() override { SetCaret(Caret()); }
    QRect UnitRect(int start) const override {
        const QRect r = browser_->cursorRect(Cursor(start));
        return QRect(browser_->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    int UnitAtPoint(const QPoint& point) const override {
        return browser_->cursorForPosition(browser_->viewport()->mapFromGlobal(point)).position();
    }
    void ScrollTo(int start, int) override {
        browser_->setTextCursor(Cursor(start));
        browser_->ensureCursorVisible();
    }

    // A line is a line as laid out; a block's last line takes its line end with it, as a line
    // of plain text does.
    std::vector<int> LineStarts(const QString&) const override {
        std::vector<int> starts;
        for (QTextBlock block = browser_->document()->begin(); block.isValid();
             block = block.next()) {
            for (int line = 0; line < LineCount(block); ++line) {
                const int start =
                    std::min(LineStart(block, line), browser_->document()->characterCount() - 1);
                if (starts.empty() || start > starts.back()) {
                    starts.push_back(start);
                }
            }
        }
        if (starts.empty() || starts.front() != 0) {
            starts.insert(starts.begin(), 0);
        }
        return starts;
    }

  private:
    int Clamp(int position) const {
        return std::clamp(position, 0, browser_->document()->characterCount() - 1);
    }
    QTextCursor Cursor(int position) const {
        QTextCursor c(browser_->document());
        c.setPosition(Clamp(position));
        return c;
    }

    HelpViewerBrowser* browser_;
};
} // namespace

void InstallHelpBrowserAccessibility() {
    CountCharactersInTextEvents();
    TellWordMovesInReadingOrder();
    InstallAccessible<HelpViewerBrowser, BrowserAccessible>();
}

} // namespace gridora
