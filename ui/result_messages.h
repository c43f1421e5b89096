// The winner and draw messages, and the bevelled panel that carries their text.
#pragma once

#include "message_dialog.h"

#include <QFrame>

namespace gridora {

/// A panel with a raised inner and a lowered outer bevel whose caption is one centred line.
/// A caption may hold a name: the name is drawn drawable and isolated, and a caption too wide for
/// one line is wrapped onto the lines the panel holds, the name cut with "…" if even they are too
/// few.
class BevelPanel : public QFrame {
  public:
    explicit BevelPanel(QWidget* parent);
    /// Sets the caption; the nameLength characters from nameFrom are a name.
    void setCaption(const QString& caption, qsizetype nameFrom = 0, qsizetype nameLength = 0);
    QString caption() const { return caption_; }
    /// The lines drawn, top to bottom, the name isolated in them.
    QStringList drawnLines() const;
    /// Where the lines are drawn: inside the bevels.
    QRect textRect() const { return rect().adjusted(2, 2, -2, -2); }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    /// The caption with the name shown as its first `kept` characters (and "…" when cut),
    /// isolated.
    QString Drawn(qsizetype kept) const;
    /// Whether the lines, drawn as the panel draws them, leave no ink above or below it.
    bool InkInside(const QStringList& lines) const;
    /// text wrapped into the panel's width.
    QStringList Wrapped(const QString& text) const;

    QString caption_;
    QString drawable_; // the caption with the name as the fonts can draw it
    qsizetype nameFrom_ = 0;
    qsizetype nameLength_ = 0;
};

/// Where the glyphs of a line drawn in font reach, about its baseline (up is negative).
QRectF InkAboutBaseline(const QString& line, const QFont& font);

/// The winner message, Form3.
class TForm3 : public MessageDialog {
    Q_DECLARE_TR_FUNCTIONS(TForm3)

  public:
    explicit TForm3(QWidget* parent);
    /// Sets the panel's caption, shown at the next showing: the winner message, whose part
    /// between the translated words before and after the name is the name.
    void SetText(const QString& text);
    /// The last marks of the game, read before the text; nothing is drawn of them.
    void SetMarks(const QString& marks);
    bool IsAlert() const override { return true; }

    BevelPanel* Panel1; // the winner message
    BevelPanel* Marks;  // the last marks, read before the text and never drawn

  private:
    void BitBtn1Click();
};

/// The draw message, Form5.
class TForm5 : public MessageDialog {
    Q_DECLARE_TR_FUNCTIONS(TForm5)

  public:
    explicit TForm5(QWidget* parent);
    /// The last marks of the game, read before the text; nothing is drawn of them.
    void SetMarks(const QString& marks);
    bool IsAlert() const override { return true; }

    BevelPanel* Panel1; // "Draw!"
    BevelPanel* Marks;  // the last marks, read before the text and never drawn

  private:
    void BitBtn1Click();
};

} // namespace gridora
