// The winner and draw messages.
#pragma once

#include "bevel_panel.h"
#include "message_dialog.h"

namespace gridora {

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
