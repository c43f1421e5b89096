#include "message_dialog.h"

#include "layout.h"
#include "pictures.h"

#include <QPushButton>
#include <QStyle>

namespace gridora {

QPushButton* MakeOkButton(QWidget* parent) {
    auto* ok = new QPushButton(StandardPicture(*parent->style(), QStyle::SP_DialogOkButton),
                               MessageDialog::tr("OK"), parent);
    ok->setObjectName("BitBtn1");
    ok->setDefault(true);
    ok->setAutoDefault(true);
    return ok;
}

MessageDialog::MessageDialog(QWidget* parent, const char* objectName, const QString& caption,
                             QSize client, QPoint position)
    : QDialog(parent, FixedDialogFlags), position_(position) {
    setObjectName(QString::fromLatin1(objectName));
    setWindowTitle(caption);
    setFixedSize(client);
    setWindowModality(Qt::WindowModal);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    BitBtn1 = MakeOkButton(this);
}

int MessageDialog::exec() {
    move(position_);
    return QDialog::exec();
}

} // namespace gridora
