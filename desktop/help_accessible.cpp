// The help viewer's accessible text: the document read as read-only text with a caret, and
// the viewer read as a window.
#include "help_accessible.h"

#include "announcer.h"
#include "help_viewer.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>

namespace gridora {

// A link reached with Tab is only selected, which a screen reader does not say.
bool HelpViewerBrowser::focusNextPrevChild(bool next) {
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    const QTextCursor at = textCursor();
    if (moved && hasFocus() && at.hasSelection() && at.charFormat().isAnchor()) {
        Announce(*window(),
                 QCoreApplication::translate("HelpViewer", "Link: %1").arg(at.selectedText()));
    }
    return moved;
}

namespace {
// The document as a screen reader reads it: read-only text with the caret, a line being a line
// as laid out, and the marks the toolkit keeps at the edges of tables and cells read as line
// ends, so a table reads cell by cell.
class BrowserAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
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

    HelpViewerBrowser* browser_;
};

QAccessibleInterface* BrowserFactory(const QString&, QObject* object) {
    auto* browser = dynamic_cast<HelpViewerBrowser*>(object);
    return browser != nullptr ? new BrowserAccessible(browser) : nullptr;
}

// A plain top-level widget reads as a bare filler; the viewer is a window with its title.
QAccessibleInterface* ViewerFactory(const QString&, QObject* object) {
    auto* viewer = dynamic_cast<HelpViewer*>(object);
    return viewer != nullptr ? new QAccessibleWidget(viewer, QAccessible::Window) : nullptr;
}
} // namespace

void InstallHelpAccessibility() {
    QAccessible::installFactory(&ViewerFactory);
    QAccessible::installFactory(&BrowserFactory);
}

} // namespace gridora
