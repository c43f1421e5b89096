// The winner and draw messages, and the bevelled panel that carries their text.
#pragma once

#include <QDialog>
#include <QFrame>

class QPushButton;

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

/// Base of the modal dialogs: fixed client size, designed screen position, OK button.
class MessageDialog : public QDialog {
  public:
    MessageDialog(QWidget* parent, const char* objectName, const QString& caption, QSize client,
                  QPoint position);
    /// Shows the dialog modally over the main window at its designed position.
    int exec() override;

    QPushButton* BitBtn1;

  private:
    QPoint position_;
};

class TForm3 : public MessageDialog {
  public:
    explicit TForm3(QWidget* parent);
    /// Sets the panel's caption, shown at the next showing.
    void SetText(const QString& text) { Panel1->setCaption(text); }

    BevelPanel* Panel1;

  private:
    void BitBtn1Click();
};

class TForm5 : public MessageDialog {
  public:
    explicit TForm5(QWidget* parent);

    BevelPanel* Panel1;

  private:
    void BitBtn1Click();
};

/// Returns an OK button with the stock tick, as the dialog's default button.
QPushButton* MakeOkButton(QWidget* parent);

} // namespace gridora
