#include "name_text.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace gridora {

QString IsolatedName(const QString& name) {
    return QChar(0x2068) + name + QChar(0x2069);
}

NameLabel::NameLabel(const QString& name, QWidget* parent)
    : QLabel(name, parent), drawn_(IsolatedName(name)) {
    setTextFormat(Qt::PlainText);
}

void NameLabel::setName(const QString& name, int room) {
    setText(name);
    adjustSize();
    const bool cut = width() > room;
    if (cut) {
        resize(room, height());
    }
    drawn_ = IsolatedName(cut ? fontMetrics().elidedText(name, Qt::ElideRight, room) : name);
    setToolTip(cut ? name : QString());
    update();
}

QString NameLabel::drawnText() const {
    return drawn_;
}

// As QLabel draws plain text, but in the window's direction rather than the name's: the
// isolate gives the name its own.
void NameLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QStyleOption opt;
    opt.initFrom(this);
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
    const int direction =
        layoutDirection() == Qt::RightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    style()->drawItemText(&p, contentsRect(), int(align) | direction, opt.palette, isEnabled(),
                          drawn_, foregroundRole());
}

} // namespace gridora
