// The About box: name, version, rights notice, author and a mail link.
#pragma once

#include "message_dialog.h"

class QGroupBox;
class QLabel;

namespace gridora {

/// The author line: the built-in author, translated when it is the default one.
QString AuthorLine();

class TForm2 : public MessageDialog {
    Q_DECLARE_TR_FUNCTIONS(TForm2)

  public:
    explicit TForm2(QWidget* parent);
    bool IsAlert() const override { return true; }

    QGroupBox* GroupBox1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;

  protected:
    void showEvent(QShowEvent* e) override;

  private:
    void BitBtn1Click();
    void Label7Click();

    bool laidOut_ = false;
};

} // namespace gridora
