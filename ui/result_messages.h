// The winner and draw messages, and the bevelled panel that carries their text.
#pragma once

#include "message_dialog.h"

#include <QFrame>

namespace gridora {

/// A panel with a raised inner and a lowered outer bevel whose caption is one centred line,
/// cut off at the inner edges when too long.
class BevelPanel : public QFrame {
  public:
    explicit BevelPanel(QWidget* parent);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    QString caption_;
};

class TForm3 : public MessageDialog {
    Q_DECLARE_TR_FUNCTIONS(TForm3)

  public:
    explicit TForm3(QWidget* parent);
    /// Sets the panel's caption, shown at the next showing.
    void SetText(const QString& text) { Panel1->setCaption(text); }
    bool IsAlert() const override { return true; }

    BevelPanel* Panel1;

  private:
    void BitBtn1Click();
};

class TForm5 : public MessageDialog {
    Q_DECLARE_TR_FUNCTIONS(TForm5)

  public:
    explicit TForm5(QWidget* parent);
    bool IsAlert() const override { return true; }

    BevelPanel* Panel1;

  private:
    void BitBtn1Click();
};

} // namespace gridora
