// The game's own answer to a screen reader's text queries. The toolkit's answer spins for
// good when asked for the word or sentence at the end of a text, gives a start of -1 for the
// word before an offset inside the first word, and reports a name field's attributes as
// empty runs, after which a reader drops the text's last character. These answers walk each
// text once, always end, and cover the text with their runs.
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

/// A screen reader's text queries answered over text() of the whole: the interface that
/// mixes this in gives the text and the caret, and may lay out its own lines.
class OwnTextAnswers : public QAccessibleTextInterface {
  public:
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                             int* end) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                         int* end) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* start,
                            int* end) const override;
    /// One run of no attributes over the whole text, at every offset.
    QString attributes(int offset, int* start, int* end) const override;

  protected:
    /// Where lines start; by default where line ends divide the text.
    virtual std::vector<int> LineStarts(const QString& text) const;

  private:
    QString Answer(TextSide side, int offset, QAccessible::TextBoundaryType type, int* start,
                   int* end) const;

    // A reader asks the same text many times over: the units of the text last asked about.
    mutable QString unitsOf_;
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

    void selection(int index, int* start, int* end) const override;
    int selectionCount() const override;
    void addSelection(int start, int end) override;
    void removeSelection(int index) override;
    void setSelection(int index, int start, int end) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int start, int end) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int end) override;

    void deleteText(int start, int end) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int start, int end, const QString& text) override;

  private:
    QLineEdit* edit() const;
    QString Shown() const; // the text as the field shows it: a password field hides it
};

/// Makes every text field answer with LineEditAccessible; call before the first field is
/// made, since the toolkit makes a widget's interface once.
void UseOwnTextFieldAnswers();

} // namespace gridora
