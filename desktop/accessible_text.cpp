/*
 * Turns offsets and text units into what a screen reader asks for, since Qt's widgets count UTF-16
 * units while a reader counts whole characters. OwnTextAnswers implements the text interface on
 * top of a few widget-specific calls (WholeText, Caret, Select, UnitRect), which speak in units;
 * it converts at that border through CodePoints and keeps the text, its count and its unit starts
 * until the text changes. LineEditAccessible supplies those calls for QLineEdit. Two process-wide
 * hooks go with them: one recounts text change events, the other alters arrow key events for the
 * reader and restores them before the widget acts.
 */
#include "accessible_text.h"

#include "accessible_factory.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextEdit>
#include <QTextLayout>
#include <QVariant>
#include <algorithm>
#include <iterator>

namespace gridora {

namespace {
// Every boundary of the kind, in order; the finder's own walk ends at the text's end.
std::vector<int> Boundaries(const QString& text, QTextBoundaryFinder::BoundaryType type,
                            bool startsOnly) {
    // 0 is put in by hand because the finder's first step already moves past the start. The loop
    // stops when toNextBoundary gives -1, so an empty text yields just {0} and callers can rely on
    // back().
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

// "a\nb" gives {0, 2}. A text that ends in a line end gets a last start equal to its size: "a\n"
// also gives {0, 2}, where 2 is the empty last line a caret can stand on.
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

// The result begins with 0 and ascends, which TextUnit relies on. For "ab cd" the word starts are
// {0, 3}, so a word unit takes the space after it along.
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
        // A sentence start at the very end is dropped unless the text closes with a line end,
        // where the caret stands on an empty line of its own: "A.\n" keeps {0, 3}. The n > 0 test
        // keeps the lone 0 of an empty text and guards text.back().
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

// Offsets here are UTF-16 units, and an offset outside the text is clamped into it. With "ab cd"
// and starts {0, 3}, offset 1 At gives "ab " from 0 to 3, After gives "cd" from 3 to 5, and Before
// gives an empty piece at 0. Where no unit follows, After gives an empty piece at the end.
TextPiece TextUnit(const QString& text, const std::vector<int>& starts, TextSide side, int offset) {
    const int n = int(text.size());
    const int at = std::clamp(offset, 0, n);
    // The unit at the offset is the last one starting at or before it; starts[0] is 0.
    const auto index = int(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
    const int count = int(starts.size());
    // The last unit has no following start and runs to the text's end. When that start is the end
    // itself, as with character units, the piece is empty: offset 2 in "ab" gives 2 to 2.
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

CodePoints::CodePoints(const QString& text) : units_(int(text.size())) {
    const bool pairs =
        std::any_of(text.begin(), text.end(), [](QChar c) { return c.isSurrogate(); });
    // Without surrogates units and characters are the same numbers, so starts_ stays empty; the
    // two conversions take an empty starts_ as the sign to hand the clamped offset straight back.
    if (!pairs) {
        return;
    }
    starts_.reserve(std::size_t(text.size()));
    for (int i = 0; i < units_; ++i) {
        starts_.push_back(i);
        // A high surrogate followed by a low one is a single character, so its second half gets no
        // entry. For a letter, a pair and a letter (4 units) starts_ is {0, 1, 3}. A surrogate
        // without its partner counts as a character by itself.
        if (text[i].isHighSurrogate() && i + 1 < units_ && text[i + 1].isLowSurrogate()) {
            ++i;
        }
    }
}

int CodePoints::ToPoints(int units) const {
    units = std::clamp(units, 0, units_);
    if (starts_.empty()) {
        return units;
    }
    // With starts {0, 1, 3}, unit 3 is character 2 and the end, unit 4, is 3. A unit in the middle
    // of a pair counts as the character after it: unit 2 gives 2.
    return int(std::lower_bound(starts_.begin(), starts_.end(), units) - starts_.begin());
}

int CodePoints::ToUnits(int points) const {
    points = std::clamp(points, 0, Count());
    if (starts_.empty()) {
        return points;
    }
    // The offset just past the last character has no entry in starts_ and stands for the end of
    // the text in units.
    return points < Count() ? starts_[std::size_t(points)] : units_;
}

std::vector<int> OwnTextAnswers::LineStarts(const QString& text) const {
    return AfterLineEnds(text);
}

// Fetches the widget's text on each call and compares it with the kept copy, so no change notice
// is needed. The counts and unit starts belong to that copy and are renewed with it. The returned
// reference shows other text once a later call finds a change, and points_ may be read directly
// only after this or Points() has run.
const QString& OwnTextAnswers::Whole() const {
    QString all = WholeText();
    if (all != text_) {
        text_ = std::move(all);
        points_ = CodePoints(text_);
        std::fill(std::begin(unitsKnown_), std::end(unitsKnown_), false);
    }
    return text_;
}

const CodePoints& OwnTextAnswers::Points() const {
    Whole();
    return points_;
}

// Shared by the before, at and after calls. The offset comes in as characters, the search runs in
// units, and the ends go back as characters.
QString OwnTextAnswers::Answer(TextSide side, int offset, QAccessible::TextBoundaryType type,
                               int* start, int* end) const {
    const QString& all = Whole();
    // -1 is the end and -2 the caret, as the toolkit's own fields take them.
    int at = 0;
    if (offset == -1) {
        at = int(all.size());
    } else if (offset == -2) {
        at = Caret();
    } else {
        // Other negative offsets go through unconverted, and TextUnit clamps them to 0.
        at = offset < 0 ? offset : points_.ToUnits(offset);
    }
    TextPiece piece;
    if (type == QAccessible::NoBoundary) {
        piece = side == TextSide::At ? TextPiece{all, 0, int(all.size())}
                                     : TextPiece{{},
                                                 side == TextSide::Before ? 0 : int(all.size()),
                                                 side == TextSide::Before ? 0 : int(all.size())};
    } else if (type == QAccessible::LineBoundary) {
        // Line starts are worked out anew on each call. The kept unit starts are dropped only when
        // the text changes, so anything that depended on more than the text could not be kept with
        // them.
        piece = TextUnit(all, LineStarts(all), side, at);
    } else {
        // Index into units_ and unitsKnown_. No boundary and line were dealt with above, so what
        // remains for 3 is the paragraph.
        const auto kind = std::size_t(type == QAccessible::CharBoundary       ? 0
                                      : type == QAccessible::WordBoundary     ? 1
                                      : type == QAccessible::SentenceBoundary ? 2
                                                                              : 3);
        if (!unitsKnown_[kind]) {
            units_[kind] = TextUnitStarts(all, type);
            unitsKnown_[kind] = true;
        }
        piece = TextUnit(all, units_[kind], side, at);
    }
    *start = points_.ToPoints(piece.start);
    *end = points_.ToPoints(piece.end);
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

// Reports the whole text as one run without attributes, whatever offset is asked about.
QString OwnTextAnswers::attributes(int, int* start, int* end) const {
    *start = 0;
    *end = characterCount();
    return {};
}

void OwnTextAnswers::selection(int index, int* start, int* end) const {
    *start = *end = 0;
    int from = 0;
    int to = 0;
    // There is at most one selection, with index 0. For another index, or with nothing selected,
    // both ends stay 0.
    if (index == 0 && Selected(&from, &to)) {
        *start = Points().ToPoints(from);
        *end = Points().ToPoints(to);
    }
}

int OwnTextAnswers::selectionCount() const {
    int from = 0;
    int to = 0;
    return Selected(&from, &to) ? 1 : 0;
}

// With only one selection to hold, adding one sets selection 0 anew.
void OwnTextAnswers::addSelection(int start, int end) {
    setSelection(0, start, end);
}

void OwnTextAnswers::removeSelection(int index) {
    if (index == 0) {
        Deselect();
    }
}

void OwnTextAnswers::setSelection(int index, int start, int end) {
    if (index == 0) {
        Select(Points().ToUnits(start), Points().ToUnits(end));
    }
}

int OwnTextAnswers::cursorPosition() const {
    return Points().ToPoints(Caret());
}

void OwnTextAnswers::setCursorPosition(int position) {
    SetCaret(Points().ToUnits(position));
}

// A negative end means the end of the text, and an end before start gives an empty string. Both
// ends are converted separately, so a pair is never cut: with a letter, a pair and a letter, 1 to
// 2 becomes units 1 to 3.
QString OwnTextAnswers::text(int start, int end) const {
    const QString& all = Whole();
    start = std::clamp(start, 0, points_.Count());
    end = end < 0 ? points_.Count() : std::clamp(end, start, points_.Count());
    const int from = points_.ToUnits(start);
    return all.mid(from, points_.ToUnits(end) - from);
}

int OwnTextAnswers::characterCount() const {
    return Points().Count();
}

QRect OwnTextAnswers::characterRect(int offset) const {
    // The end offset is refused too, as no character stands there. characterCount() also brings
    // points_ up to date for the line below.
    if (offset < 0 || offset >= characterCount()) {
        return {};
    }
    return UnitRect(points_.ToUnits(offset));
}

int OwnTextAnswers::offsetAtPoint(const QPoint& point) const {
    const int at = UnitAtPoint(point);
    return at < 0 ? -1 : Points().ToPoints(at);
}

void OwnTextAnswers::scrollToSubstring(int start, int end) {
    ScrollTo(Points().ToUnits(start), Points().ToUnits(end));
}

LineEditAccessible::LineEditAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {
    // Objects connected to either of these signals can be reported to the reader as controlled by
    // the field.
    addControllingSignal(QStringLiteral("textChanged(QString)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* LineEditAccessible::edit() const {
    // The cast holds because the constructor accepts nothing but a QLineEdit.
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
    // One asterisk per UTF-16 unit, so the field's caret and selection positions fit the masked
    // text as they are. PasswordEchoOnEdit is masked here even while the user types.
    return QString(edit()->text().size(), u'*');
}

// The caller turns the void pointer back into the interface it asked for, so each cast must first
// reach exactly that base; a plain this could point at another part of the object.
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
    // The placeholder comes last, when the base class has no description to give.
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
    // Any echo mode but Normal counts as a password, NoEcho included.
    s.passwordEdit = edit()->echoMode() != QLineEdit::Normal;
    s.selectableText = true;
    return s;
}

// A masked field's text answers are therefore counted and cut from the asterisks, not from what
// was typed.
QString LineEditAccessible::WholeText() const {
    return Shown();
}

int LineEditAccessible::Caret() const {
    return edit()->cursorPosition();
}

void LineEditAccessible::SetCaret(int units) {
    edit()->setCursorPosition(units);
}

// The outputs are left untouched when nothing is selected, so callers set them beforehand.
bool LineEditAccessible::Selected(int* start, int* end) const {
    if (!edit()->hasSelectedText()) {
        return false;
    }
    *start = int(edit()->selectionStart());
    *end = int(edit()->selectionEnd());
    return true;
}

void LineEditAccessible::Select(int start, int end) {
    // QLineEdit takes a start and a length: units 2 to 5 become 2 and 3.
    edit()->setSelection(start, end - start);
}

void LineEditAccessible::Deselect() {
    edit()->deselect();
}

// The field keeps its scrolled layout to itself; the caret's rectangle, which it does tell,
// shows how far its text is scrolled.
QRect LineEditAccessible::UnitRect(int start) const {
    const QString all = Shown();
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
    // The same caret is measured in this unscrolled layout and in the field, and the difference is
    // the scroll. With the caret at 130 here and at 50 in the field the shift is -80, so a
    // character at 100 is shown at 20.
    const qreal shift = caret.x() - line.cursorToX(edit()->cursorPosition());
    const std::vector<int> chars = TextUnitStarts(all, QAccessible::CharBoundary);
    // The rectangle reaches to the next character boundary as a user sees it, so a letter is
    // measured together with its combining marks.
    const auto next = std::upper_bound(chars.begin(), chars.end(), start);
    const int after = next != chars.end() ? *next : int(all.size());
    const qreal a = line.cursorToX(start);
    const qreal b = line.cursorToX(after);
    // In right-to-left text the following position lies to the left, hence the smaller x and the
    // absolute width. The width is at least 1, so that a character without an advance still has a
    // rectangle.
    const QRect r(QPoint(int(std::min(a, b) + shift), caret.y()),
                  QSize(std::max(1, int(std::abs(b - a))), caret.height()));
    return QRect(edit()->mapToGlobal(r.topLeft()), r.size());
}

int LineEditAccessible::UnitAtPoint(const QPoint& point) const {
    return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

void LineEditAccessible::ScrollTo(int start, int end) {
    // The field scrolls to keep its caret in view, so visiting the end and then the start shows as
    // much of the range as fits, with the start taking precedence. The caret stays at start.
    edit()->setCursorPosition(end);
    edit()->setCursorPosition(start);
}

void LineEditAccessible::deleteText(int start, int end) {
    replaceText(start, end, {});
}

void LineEditAccessible::insertText(int offset, const QString& text) {
    // An insertion is the replacement of an empty range, and so shares the read-only check and the
    // clamping.
    replaceText(offset, offset, text);
}

// Offsets in characters of the field's own text, which a password field does not show.
void LineEditAccessible::replaceText(int start, int end, const QString& text) {
    if (edit()->isReadOnly()) {
        return;
    }
    // Counted afresh from the real text, because Points() counts what the field shows. In "abcd",
    // replacing 1 to 3 with "x" takes 2 units from 1 and leaves "axd".
    const CodePoints points(edit()->text());
    start = std::clamp(start, 0, points.Count());
    end = std::clamp(end, start, points.Count());
    const int from = points.ToUnits(start);
    edit()->setText(edit()->text().replace(from, points.ToUnits(end) - from, text));
}

// Each of the three steps installs itself once, so repeated calls change nothing.
void UseOwnTextFieldAnswers() {
    InstallAccessible<QLineEdit, LineEditAccessible>();
    CountCharactersInTextEvents();
    TellWordMovesInReadingOrder();
}

namespace {
void CountCharacters(QAccessibleEvent* event);

// The handler that was in place before CountCharacters, or null when there was none; Deliver
// chooses its way by it.
QAccessible::UpdateHandler& HandlerBefore() {
    static QAccessible::UpdateHandler before = nullptr;
    return before;
}

// Hands the event on as the toolkit would have without this handler.
void Deliver(QAccessibleEvent* event) {
    if (QAccessible::UpdateHandler before = HandlerBefore(); before != nullptr) {
        before(event);
        return;
    }
    // updateAccessibility calls the installed handler, so with CountCharacters still in place it
    // would come back here without end. It is taken out for this one call and put back after it.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&CountCharacters);
}

// The widgets tell where their text changed in UTF-16 units; the text before the change is as
// it was, so the text now counts the characters before it.
void CountCharacters(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if (type != QAccessible::TextInserted && type != QAccessible::TextRemoved &&
        type != QAccessible::TextUpdated) {
        Deliver(event);
        return;
    }
    QAccessibleInterface* iface = event->accessibleInterface();
    const auto* answers =
        iface != nullptr ? dynamic_cast<OwnTextAnswers*>(iface->textInterface()) : nullptr;
    // Widgets with other text interfaces keep their own counting. An event without an object
    // cannot be rebuilt, as the new events below are made from the object.
    if (answers == nullptr || event->object() == nullptr) {
        Deliver(event);
        return;
    }
    const CodePoints& points = answers->Points();
    if (type == QAccessible::TextInserted) {
        const auto* e = static_cast<QAccessibleTextInsertEvent*>(event);
        // After a letter and a surrogate pair, an insertion at unit 3 is told as one at character
        // 2. The constructor fills in a caret position of its own, so the converted one has to be
        // set afterwards.
        QAccessibleTextInsertEvent counted(event->object(), points.ToPoints(e->changePosition()),
                                           e->textInserted());
        counted.setCursorPosition(points.ToPoints(e->cursorPosition()));
        Deliver(&counted);
    } else if (type == QAccessible::TextRemoved) {
        const auto* e = static_cast<QAccessibleTextRemoveEvent*>(event);
        QAccessibleTextRemoveEvent counted(event->object(), points.ToPoints(e->changePosition()),
                                           e->textRemoved());
        counted.setCursorPosition(points.ToPoints(e->cursorPosition()));
        Deliver(&counted);
    } else {
        const auto* e = static_cast<QAccessibleTextUpdateEvent*>(event);
        QAccessibleTextUpdateEvent counted(event->object(), points.ToPoints(e->changePosition()),
                                           e->textRemoved(), e->textInserted());
        counted.setCursorPosition(points.ToPoints(e->cursorPosition()));
        Deliver(&counted);
    }
}
} // namespace

void CountCharactersInTextEvents() {
    static const bool installed = [] {
        // Must run only once: a second installation would return CountCharacters itself as the
        // earlier handler, and Deliver would then call it endlessly.
        HandlerBefore() = QAccessible::installUpdateHandler(&CountCharacters);
        return true;
    }();
    (void)installed;
}

namespace {
// A word move's key as a screen reader takes it. Orca takes Ctrl+Right for a move forwards
// through the text and says what lies between the caret's last place and its new one; in a
// right-to-left line Ctrl+Right moves back, nothing lies between those places in that order,
// and nothing is said. The toolkit hands the reader the key of the event the window system
// sent, so that event carries the key of the way the caret goes (Right forwards, Left back)
// until the widget gets it, when the key's own symbol, which the event keeps, puts it back.
struct KeyAccess : QKeyEvent {
    // QKeyEvent has no setter for its key, and m_key is protected. Naming it through a derived
    // class is allowed and yields a pointer to member of QKeyEvent itself, which works on an
    // ordinary event; no KeyAccess object is needed.
    static int QKeyEvent::*Key() { return &KeyAccess::m_key; }
};

// 0 tells the caller that the symbol is no left or right arrow and the event is to be left alone.
int KeyOfSymbol(quint32 symbol) {
    switch (symbol) {
    case 0xff51: // XK_Left
    case 0xff96: // XK_KP_Left
        return Qt::Key_Left;
    case 0xff53: // XK_Right
    case 0xff98: // XK_KP_Right
        return Qt::Key_Right;
    default:
        return 0;
    }
}

// Whether the focused text moves its caret back on Ctrl+Right: a field by its text's own
// direction, whatever the window's, as the field moves; a text view by its caret's paragraph.
bool FocusRunsRightToLeft() {
    QWidget* focus = QApplication::focusWidget();
    if (const auto* edit = qobject_cast<QLineEdit*>(focus)) {
        // An empty text has no direction to read, so the field's layout direction decides.
        return edit->text().isEmpty() ? edit->layoutDirection() == Qt::RightToLeft
                                      : edit->text().isRightToLeft();
    }
    if (const auto* view = qobject_cast<QTextEdit*>(focus)) {
        return view->textCursor().block().textDirection() == Qt::RightToLeft;
    }
    return false;
}

// A paragraph move's key as a screen reader takes it: Orca says the line the caret reaches on
// Up and Down, and nothing at all while Ctrl is held. In a text view Ctrl+Up and Ctrl+Down
// reach the reader without Ctrl, which the event's own modifier state, kept, gives back on
// the way to the widget.
constexpr quint32 NativeControl = 0x4; // Control in X11's and xkb's modifier state

bool IsUpOrDown(quint32 symbol) {
    return symbol == 0xff52 || symbol == 0xff54     // XK_Up, XK_Down
           || symbol == 0xff97 || symbol == 0xff99; // XK_KP_Up, XK_KP_Down
}

// Sees the same event more than once, and the event itself carries the state. At the window Ctrl
// is in both modifier sets and is taken off the Qt one; at the next receiver only the native set
// still has it, which marks the event for restoring. Further visits find a widget as receiver and
// change nothing.
void ParagraphMoveAsLineMove(QObject* receiver, QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    if (!(modifiers & Qt::ControlModifier) && (key->nativeModifiers() & NativeControl) != 0) {
        key->setModifiers(modifiers | Qt::ControlModifier); // on its way to the widget
    } else if (key->spontaneous() && receiver != nullptr && receiver->isWindowType() &&
               (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier &&
               (key->nativeModifiers() & NativeControl) != 0 &&
               qobject_cast<QTextEdit*>(QApplication::focusWidget()) != nullptr) {
        key->setModifiers(modifiers & ~Qt::ControlModifier);
    }
}

// Qt calls this before delivering an event, with the receiver and the event in data. Returning
// true would mark the event as handled and keep it from its receiver.
bool KeysInReadingOrder(void** data) {
    auto* receiver = static_cast<QObject*>(data[0]);
    auto* event = static_cast<QEvent*>(data[1]);
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) &&
        IsUpOrDown(key->nativeVirtualKey())) {
        ParagraphMoveAsLineMove(receiver, key);
        return false;
    }
    const int own = KeyOfSymbol(key->nativeVirtualKey());
    if (own == 0 || (key->key() != Qt::Key_Left && key->key() != Qt::Key_Right)) {
        return false;
    }
    // A key that disagrees with its symbol was swapped on an earlier visit. Ctrl+Right in a
    // right-to-left field has own as Right: at the window the key becomes Left, and at the next
    // receiver Left differs from Right and is put back.
    if (key->key() != own) {
        key->*KeyAccess::Key() = own; // on its way to the widget
    } else if (event->spontaneous() && receiver != nullptr && receiver->isWindowType() &&
               (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier &&
               FocusRunsRightToLeft()) {
        key->*KeyAccess::Key() = own == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left;
    }
    return false; // the event goes on
}
} // namespace

void TellWordMovesInReadingOrder() {
    // Registered once, as a second registration would run the callback twice for each delivery,
    // and the second run would undo the swap before the reader got the key.
    static const bool installed =
        QInternal::registerCallback(QInternal::EventNotifyCallback, &KeysInReadingOrder);
    (void)installed;
}

} // namespace gridora
