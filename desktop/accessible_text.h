// The game's own answer to a screen reader's text queries. The toolkit's answer spins for
// good when asked for the word or sentence at the end of a text, gives a start of -1 for the
// word before an offset inside the first word, and reports a name field's attributes as
// empty runs, after which a reader drops the text's last character; it counts offsets in
// UTF-16 units, where the accessibility bus counts characters. These answers walk each text
// once, always end, cover the text with their runs, and count characters.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <vector>

class QLineEdit;

namespace gridora {

/// A piece of text and where it lies, as a screen reader asks for it.
struct TextPiece {
    QString text;
    int start = 0;
    int end = 0;
};

/// Whether the unit before, at or after an offset is asked for.
enum class TextSide { Before, At, After };

/// Where the units of a kind start in text, in order, the first at 0: grapheme clusters,
/// words (with the spaces and marks after them), sentences, or lines and paragraphs as line
/// ends divide them. The text's end is listed too when an empty unit stands there (after a
/// line end, and for characters).
std::vector<int> TextUnitStarts(const QString& text, QAccessible::TextBoundaryType type);

/// The unit on the given side of offset among units starting at starts (as TextUnitStarts
/// gives them) in text. An offset past either end counts as that end; no unit there gives an
/// empty piece at the end it ran into.
TextPiece TextUnit(const QString& text, const std::vector<int>& starts, TextSide side, int offset);

/// Offsets counted in characters (code points), as the accessibility bus counts them, against
/// the toolkit's UTF-16 units: a character beyond the basic plane takes two units.
class CodePoints {
  public:
    explicit CodePoints(const QString& text = {});
    int Count() const { return starts_.empty() ? units_ : int(starts_.size()); }
    /// The characters that start before a unit offset, clamped to the text.
    int ToPoints(int units) const;
    /// Where a character offset lies in units, clamped to the text.
    int ToUnits(int points) const;

  private:
    int units_ = 0;
    std::vector<int> starts_; // each character's first unit; empty when the two counts agree
};

/// A screen reader's text queries answered over the whole text the interface that mixes this
/// in gives, every offset in and out counted in characters; the interface answers in the
/// toolkit's units through the hooks below.
class OwnTextAnswers : public QAccessibleTextInterface {
  public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const final;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const final;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const final;
    /// One run of no attributes over the whole text, at every offset.
    QString attributes(int offset, int* start, int* end) const final;

    void selection(int index, int* start, int* end) const final;
    int selectionCount() const final;
    void addSelection(int start, int end) final;
    void removeSelection(int index) final;
    void setSelection(int index, int start, int end) final;
    int cursorPosition() const final;
    void setCursorPosition(int position) final;
    QString text(int start, int end) const final;
    int characterCount() const final;
    QRect characterRect(int offset) const final;
    int offsetAtPoint(const QPoint& point) const final;
    void scrollToSubstring(int start, int end) final;

    /// The text as the counts of the bus see it, kept while the text stays the same.
    const CodePoints& Points() const;

  protected:
    virtual QString WholeText() const = 0;
    virtual int Caret() const = 0;
    virtual void SetCaret(int units) = 0;
    /// The selection's ends, or false when nothing is selected.
    virtual bool Selected(int* start, int* end) const = 0;
    virtual void Select(int start, int end) = 0;
    virtual void Deselect() = 0;
    /// On the screen; start is within the text.
    virtual QRect UnitRect(int start) const = 0;
    virtual int UnitAtPoint(const QPoint& point) const = 0;
    virtual void ScrollTo(int start, int end) = 0;
    /// Where lines start; by default where line ends divide the text.
    virtual std::vector<int> LineStarts(const QString& text) const;

  private:
    QString Answer(TextSide side, int offset, QAccessible::TextBoundaryType type, int* start,
                   int* end) const;
    const QString& Whole() const;

    // A reader asks the same text many times over: the text last asked about, its characters
    // and its units.
    mutable QString text_;
    mutable CodePoints points_;
    mutable std::vector<int> units_[4];
    mutable bool unitsKnown_[4] = {};
};

/// A one-line text field as a screen reader reads and edits it.
class LineEditAccessible : public QAccessibleWidget,
                           public OwnTextAnswers,
                           public QAccessibleEditableTextInterface {
  public:
    explicit LineEditAccessible(QLineEdit* edit);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;

    using OwnTextAnswers::text;

    void deleteText(int start, int end) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int start, int end, const QString& text) override;

  protected:
    QString WholeText() const override;
    int Caret() const override;
    void SetCaret(int units) override;
    bool Selected(int* start, int* end) const override;
    void Select(int start, int end) override;
    void Deselect() override;
    QRect UnitRect(int start) const override;
    int UnitAtPoint(const QPoint& point) const override;
    void ScrollTo(int start, int end) override;

  private:
    QLineEdit* edit() const;
    QString Shown() const; // the text as the field shows it: a password field hides it
};

/// Makes every text field answer with LineEditAccessible; call before the first field is
/// made, since the toolkit makes a widget's interface once.
void UseOwnTextFieldAnswers();

/// Makes the toolkit's text change events for the texts that answer with OwnTextAnswers count
/// characters too, as the rest of their answers do; installed once, however often called.
void CountCharactersInTextEvents();

/// Makes a screen reader told of Ctrl+Left and Ctrl+Right in a right-to-left text hear the key
/// of the way the caret goes (Right forwards, Left back), as it reads left-to-right text, and
/// of Ctrl+Up and Ctrl+Down in a text view hear Up and Down, on which it says the line reached;
/// the text itself gets the key as pressed. Installed once, however often called.
void TellWordMovesInReadingOrder();

} // namespace gridora
