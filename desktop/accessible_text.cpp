#include "accessible_text.h"

#include "accessible_factory.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QVariant>
#include <algorithm>
#include <iterator>

namespace gridora {

namespace {
// Every boundary of the kind, in order; the finder's own walk ends at the text's end.
std::vector<int> Boundaries(const QString& text, QTextBoundaryFinder::BoundaryType type,
                            bool startsOnly) {
    std::vector<int> starts{0};
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        if (!startsOnly || (finder.boundaryReasons() & QTextBoundaryFinder::StartOfItem)) {
            starts.push_back(int(at));
        }
    }
    return starts;
}

bool IsLineEnd(QChar c) {
    return c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

std::vector<int> AfterLineEnds(const QString& text) {
    std::vector<int> starts{0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsLineEnd(text[i])) {
            starts.push_back(int(i + 1));
        }
    }
    return starts;
}
} // namespace

std::vector<int> TextUnitStarts(const QString& text, QAccessible::TextBoundaryType type) {
    const int n = int(text.size());
    switch (type) {
    case QAccessible::CharBoundary:
        return Boundaries(text, QTextBoundaryFinder::Grapheme, false); // the end included
    case QAccessible::WordBoundary: {
        std::vector<int> starts = Boundaries(text, QTextBoundaryFinder::Word, true);
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        if (starts.back() == n && n > 0) {
            starts.pop_back(); // no word starts at the end
        }
        return starts;
    }
    case QAccessible::SentenceBoundary: {
        std::vector<int> starts = Boundaries(text, QTextBoundaryFinder::Sentence, false);
        if (starts.back() == n && n > 0 && !IsLineEnd(text.back())) {
            starts.pop_back();
        }
        return starts;
    }
    case QAccessible::LineBoundary:
    case QAccessible::ParagraphBoundary:
        return AfterLineEnds(text);
    case QAccessible::NoBoundary:
        break;
    }
    return {0};
}

TextPiece TextUnit(const QString& text, const std::vector<int>& starts, TextSide side, int offset) {
    const int n = int(text.size());
    const int at = std::clamp(offset, 0, n);
    // The unit at the offset is the last one starting at or before it; starts[0] is 0.
    const auto index = int(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
    const int count = int(starts.size());
    const auto unit = [&](int i) {
        const int start = starts[std::size_t(i)];
        const int end = i + 1 < count ? starts[std::size_t(i) + 1] : n;
        return TextPiece{text.mid(start, end - start), start, end};
    };
    switch (side) {
    case TextSide::Before:
        return index > 0 ? unit(index - 1) : TextPiece{{}, 0, 0};
    case TextSide::At:
        return unit(std::max(index, 0));
    case TextSide::After:
        return index + 1 < count ? unit(index + 1) : TextPiece{{}, n, n};
    }
    return {};
}

std::vector<int> OwnTextAnswers::LineStarts(const QString& text) const {
    return AfterLineEnds(text);
}

QString OwnTextAnswers::Answer(TextSide side, int offset, QAccessible::TextBoundaryType type,
                               int* start, int* end) const {
    const QString all = text(0, characterCount());
    // -1 is the end and -2 the caret, as the toolkit's own fields take them.
    if (offset == -1) {
        offset = int(all.size());
    } else if (offset == -2) {
        offset = cursorPosition();
    }
    TextPiece piece;
    if (type == QAccessible::NoBoundary) {
        piece = side == TextSide::At ? TextPiece{all, 0, int(all.size())}
                                     : TextPiece{{},
                                                 side == TextSide::Before ? 0 : int(all.size()),
                                                 side == TextSide::Before ? 0 : int(all.size())};
    } else {
        if (type == QAccessible::LineBoundary) {
            piece = TextUnit(all, LineStarts(all), side, offset);
        } else {
            if (all != unitsOf_) {
                unitsOf_ = all;
                std::fill(std::begin(unitsKnown_), std::end(unitsKnown_), false);
            }
            const auto kind = std::size_t(type == QAccessible::CharBoundary       ? 0
                                          : type == QAccessible::WordBoundary     ? 1
                                          : type == QAccessible::SentenceBoundary ? 2
                                                                                  : 3);
            if (!unitsKnown_[kind]) {
                units_[kind] = TextUnitStarts(all, type);
                unitsKnown_[kind] = true;
            }
            piece = TextUnit(all, units_[kind], side, offset);
        }
    }
    *start = piece.start;
    *end = piece.end;
    return piece.text;
}

QString OwnTextAnswers::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                         int* end) const {
    return Answer(TextSide::Before, offset, type, start, end);
}

QString OwnTextAnswers::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                     int* end) const {
    return Answer(TextSide::At, offset, type, start, end);
}

QString OwnTextAnswers::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                                        int* end) const {
    return Answer(TextSide::After, offset, type, start, end);
}

QString OwnTextAnswers::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::edit() const {
    return static_cast<QLineEdit*>(widget());
}

QString LineEditAccessible::Shown() const {
    switch (edit()->echoMode()) {
    case QLineEdit::Normal:
        return edit()->text();
    case QLineEdit::NoEcho:
        return {};
    case QLineEdit::Password:
    case QLineEdit::PasswordEchoOnEdit:
        break;
    }
    return QString(edit()->text().size(), u'*');
}

void* LineEditAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (t == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

QString LineEditAccessible::text(QAccessible::Text t) const {
    QString s = t == QAccessible::Value ? Shown() : QString();
    if (s.isEmpty()) {
        s = QAccessibleWidget::text(t);
    }
    if (s.isEmpty() && t == QAccessible::Description) {
        s = edit()->placeholderText();
    }
    return s;
}

void LineEditAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value) {
        QAccessibleWidget::setText(t, text);
        return;
    }
    if (!edit()->isReadOnly()) {
        edit()->setText(text);
    }
}

QAccessible::State LineEditAccessible::state() const {
    QAccessible::State s = QAccessibleWidget::state();
    s.editable = !edit()->isReadOnly();
    s.readOnly = edit()->isReadOnly();
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

void LineEditAccessible::selection(int index, int* start, int* end) const {
    *start = *end = 0;
    if (index == 0 && edit()->hasSelectedText()) {
        *start = int(edit()->selectionStart());
        *end = int(edit()->selectionEnd());
    }
}

int LineEditAccessible::selectionCount() const {
    return edit()->hasSelectedText() ? 1 : 0;
}

void LineEditAccessible::addSelection(int start, int end) {
    setSelection(0, start, end);
}

void LineEditAccessible::removeSelection(int index) {
    if (index == 0) {
        edit()->deselect();
    }
}

void LineEditAccessible::setSelection(int index, int start, int end) {
    if (index != 0) {
        return;
    }
    const int n = characterCount();
    start = std::clamp(start, 0, n);
    end = std::clamp(end, 0, n);
    edit()->setSelection(start, end - start);
}

int LineEditAccessible::cursorPosition() const {
    return edit()->cursorPosition();
}

void LineEditAccessible::setCursorPosition(int position) {
    edit()->setCursorPosition(std::clamp(position, 0, characterCount()));
}

QString LineEditAccessible::text(int start, int end) const {
    const QString all = Shown();
    start = std::clamp(start, 0, int(all.size()));
    end = std::clamp(end, start, int(all.size()));
    return all.mid(start, end - start);
}

int LineEditAccessible::characterCount() const {
    return int(Shown().size());
}

// The field keeps its scrolled layout to itself; the caret's rectangle, which it does tell,
// shows how far its text is scrolled.
QRect LineEditAccessible::characterRect(int offset) const {
    const QString all = Shown();
    if (offset < 0 || offset >= all.size()) {
        return {};
    }
    QTextLayout layout(all, edit()->font());
    QTextOption option;
    option.setTextDirection(edit()->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid()) {
        return {};
    }
    const QRect caret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const qreal shift = caret.x() - line.cursorToX(cursorPosition());
    const std::vector<int> chars = TextUnitStarts(all, QAccessible::CharBoundary);
    const auto next = std::upper_bound(chars.begin(), chars.end(), offset);
    const int after = next != chars.end() ? *next : int(all.size());
    const qreal a = line.cursorToX(offset);
    const qreal b = line.cursorToX(after);
    const QRect r(QPoint(int(std::min(a, b) + shift), caret.y()),
                  QSize(std::max(1, int(std::abs(b - a))), caret.height()));
    return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void LineEditAccessible::scrollToSubstring(int start, int end) {
    setCursorPosition(end);
    setCursorPosition(start);
}

void LineEditAccessible::deleteText(int start, int end) {
    replaceText(start, end, {});
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void LineEditAccessible::replaceText(int start, int end, const QString& text) {
    if (edit()->isReadOnly()) {
        return;
    }
    const int n = int(edit()->text().size());
    start = std::clamp(start, 0, n);
    end = std::clamp(end, start, n);
    edit()->setText(edit()->text().replace(start, end - start, text));
}

void UseOwnTextFieldAnswers() {
    InstallAccessible<QLineEdit, LineEditAccessible>();
}

} // namespace gridora
