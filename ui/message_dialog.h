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
    /// Whether a screen reader reads the dialog out as it comes up, its title and then its
    /// texts, as an alert; the other dialogs are plain dialogs.
    virtual bool IsAlert() const { return false; }

    QPushButton* BitBtn1; // OK

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void showEvent(QShowEvent* e) override;

  private:
    QPoint position_;
};

/// Returns an OK button with the stock tick, as the dialog's default button.
QPushButton* MakeOkButton(QWidget* parent);

} // namespace gridora
