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

// Where Down or Up puts the caret: the start of the next or previous line as laid out, and at a
// table cell's edge the cell below or above, then the text after or before the table. The
// toolkit's own vertical moves keep an x position, which in right-to-left text lands past a
// paragraph's first line going down and on the same line again going up. -1 at the ends.
int NextLineStart(const QTextDocument& document, int position, bool down) {
    const QTextBlock block = document.findBlock(position);
    if (!block.isValid()) {
        return -1;
    }
    int line = 0;
    if (const QTextLayout* layout = block.layout(); layout != nullptr) {
        const QTextLine at = layout->lineForTextPosition(position - block.position());
        line = at.isValid() ? at.lineNumber() : 0;
    }
    if (down && line + 1 < LineCount(block)) {
        return LineStart(block, line + 1);
    }
    if (!down && line > 0) {
        return LineStart(block, line - 1);
    }
    const auto enter = [down](const QTextBlock& b) {
        return down ? LineStart(b, 0) : LineStart(b, LineCount(b) - 1);
    };
    if (QTextTable* table = TableOf(block); table != nullptr) {
        const QTextTableCell cell = table->cellAt(block.position());
        const bool edge = down ? cell.lastCursorPosition().block() == block
                               : cell.firstCursorPosition().block() == block;
        if (cell.isValid() && edge) {
            const int row = down ? cell.row() + cell.rowSpan() : cell.row() - 1;
            if (row >= 0 && row < table->rows()) {
                const QTextTableCell next = table->cellAt(row, cell.column());
                return enter(down ? next.firstCursorPosition().block()
                                  : next.lastCursorPosition().block());
            }
            QTextBlock past = block;
            while (past.isValid() && TableOf(past) == table) {
                past = down ? past.next() : past.previous();
            }
            return past.isValid() ? enter(past) : -1;
        }
    }
    const QTextBlock next = down ? block.next() : block.previous();
    if (!next.isValid()) {
        return -1;
    }
    // A table is entered in its first column from above and from below alike, so Up reads
    // back what Down read.
    if (QTextTable* table = TableOf(next); !down && table != nullptr && table != TableOf(block)) {
        return enter(table->cellAt(table->rows() - 1, 0).lastCursorPosition().block());
    }
    return enter(next);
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
    setTextCursor(selected);
    ensureCursorVisible();
    Announce(*window(), QCoreApplication::translate("HelpViewer", "Link: %1")
                            .arg(selected.selectedText().replace(QChar::ParagraphSeparator, u' ')));
    return true;
}

void HelpViewerBrowser::keyPressEvent(QKeyEvent* e) {
    const bool plain = (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up)) {
        const int to =
            NextLineStart(*document(), textCursor().position(), e->key() == Qt::Key_Down);
        if (to >= 0) {
            QTextCursor c(document());
            c.setPosition(to);
            setTextCursor(c);
            ensureCursorVisible();
        }
        return;
    }
    HelpBrowser::keyPressEvent(e);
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

  protected:
    // A line is a line as laid out; a block's last line takes its line end with it, as a line
    // of plain text does.
    std::vector<int> LineStarts(const QString&) const override {
        std::vector<int> starts;
        for (QTextBlock block = browser_->document()->begin(); block.isValid();
             block = block.next()) {
            for (int line = 0; line < LineCount(block); ++line) {
                const int start = std::min(LineStart(block, line), characterCount());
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
    int Clamp(int position) const { return std::clamp(position, 0, characterCount()); }
    QTextCursor Cursor(int position) const {
        QTextCursor c(browser_->document());
        c.setPosition(Clamp(position));
        return c;
    }

    HelpViewerBrowser* browser_;
};
} // namespace

void InstallHelpBrowserAccessibility() {
    InstallAccessible<HelpViewerBrowser, BrowserAccessible>();
}

} // namespace gridora
