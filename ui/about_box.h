// The About box: name, version, rights notice, author and a mail link.
#pragma once

#include "message_dialog.h"

class QGroupBox;
class QLabel;

namespace gridora {

/// The author line: the built-in author, translated when it is the default one.
QString AuthorLine();

/// The About box, Form2.
class TForm2 : public MessageDialog {
    Q_DECLARE_TR_FUNCTIONS(TForm2)

  public:
    explicit TForm2(QWidget* parent);
    bool IsAlert() const override { return true; }

    QGroupBox* GroupBox1; // the box round it all, headed with the program's name
    QLabel* Image1;       // the About picture
    QLabel* Label1;       // the rights notice
    QLabel* Label2;       // an empty line, as designed
    QLabel* Label3;       // "Programming and idea:"
    QLabel* Label4;       // the author
    QLabel* Label5;       // the version
    QLabel* Label6;       // "Email:"
    QLabel* Label7;       // the mail address, a link

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    /// Puts the address below a translated "Email:" too wide for the room before it.
    void FitMailRow();
    void BitBtn1Click();
    void Label7Click();

    bool laidOut_ = false;
};

} // namespace gridora
