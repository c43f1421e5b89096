#include "message_dialog.h"

#include "accessible_factory.h"
#include "button_keys.h"
#include "layout.h"
#include "pictures.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace gridora {

namespace {
// A message reads as an alert, so a screen reader says its title and its texts as it appears.
class DialogAccessible : public QAccessibleWidget {
  public:
    explicit DialogAccessible(MessageDialog* dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog), dialog_(dialog) {}
    QAccessible::Role role() const override {
        return dialog_->IsAlert() ? QAccessible::AlertMessage : QAccessible::Dialog;
    }

  private:
    MessageDialog* dialog_;
};
} // namespace

QPushButton* MakeOkButton(QWidget* parent) {
    auto* ok = new QPushButton(StandardPicture(*parent->style(), QStyle::SP_DialogOkButton),
                               MessageDialog::tr("OK"), parent);
    ok->setObjectName("BitBtn1");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    ActOnKeyPress(*ok);
    return ok;
}

MessageDialog::MessageDialog(QWidget* parent, const char* objectName, const QString& caption,
                             QSize client, QPoint position)
    : QDialog(parent, FixedDialogFlags), position_(position) {
    // Before anything here asks for the dialog's accessible interface, which is then kept.
    InstallAccessible<MessageDialog, DialogAccessible>();
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setFixedSize(client);
    setWindowModality(Qt::WindowModal);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    BitBtn1 = MakeOkButton(this);
    BitBtn1->installEventFilter(this);
}

// A key held down on the board brings a message up with its first press; its repeats then
// reach OK and must not close the message unread.
bool MessageDialog::eventFilter(QObject* watched, QEvent* e) {
    if (watched == BitBtn1 && e->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
                                    key->key() == Qt::Key_Space)) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}

// The controls were made hidden, and a screen reader keeps what it was told of them: each one
// shown is said to be so, or the reader passes over it as not showing.
void MessageDialog::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    for (QWidget* w : findChildren<QWidget*>()) {
        if (w->isVisible()) {
            QAccessibleEvent shown(w, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
        }
    }
}

int MessageDialog::exec() {
    MoveOnScreen(*this, position_);
    return QDialog::exec();
}

} // namespace gridora
