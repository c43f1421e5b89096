// The base of the program's modal dialogs and their OK button.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class QPushButton;

namespace gridora {

/// Base of the modal dialogs: fixed client size, designed screen position, OK button.
class MessageDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(MessageDialog)

  public:
    MessageDialog(QWidget* parent, const char* objectName, const QString& caption, QSize client,
                  QPoint position);
    /// Shows the dialog modally over the main window at its designed position.
    int exec() override;
    /// The text a screen reader reads out when the dialog comes up, as an alert; empty for a
    /// dialog that is not a message.
    virtual QString AlertText() const { return {}; }

    QPushButton* BitBtn1;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    QPoint position_;
};

/// Returns an OK button with the stock tick, as the dialog's default button.
QPushButton* MakeOkButton(QWidget* parent);

} // namespace gridora
