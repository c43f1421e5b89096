// Names typed by the players, drawn whole in meaning: each as an isolated run, so that its own
// writing direction never reorders the words around it, and cut with "…" where it does not fit.
#pragma once

#include <QLabel>
#include <QString>

namespace gridora {

/// The name as the installed fonts can draw it: a character none of them has becomes U+FFFD
/// (or "?" where even that is missing). Whether a font has a character is looked up once a run,
/// so a name in a script no font covers does not send the toolkit through every installed font
/// again for each face and size it is drawn in.
QString DrawableName(const QString& name);

/// The name with every embedding, override and isolate it opens closed at its end, innermost
/// first, and without the closers that have nothing of its own to close.
QString InertName(const QString& name);

/// The name, made inert, between FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE: it takes the
/// direction of its first strong letter and leaves the text around it as it is. Invisible in
/// Latin names.
QString IsolatedName(const QString& name);

/// A label that shows a name: its text is the whole name, which a screen reader reads; it draws
/// the name drawable and isolated and, when it is wider than its room, cut with "…" and shown
/// whole in a tooltip.
class NameLabel : public QLabel {
  public:
    NameLabel(const QString& name, QWidget* parent);
    /// Shows name, sized to it but no wider than room pixels.
    void setName(const QString& name, int room);
    /// What the label draws, isolated (and elided when too wide).
    QString drawnText() const;
    /// The name's size, no wider than its room.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QString drawn_;
    QSize whole_; // the drawable name's size
    int room_ = QWIDGETSIZE_MAX;
};

} // namespace gridora
