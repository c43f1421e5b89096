// The bevelled panel that carries a message's text.
#pragma once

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

} // namespace gridora
