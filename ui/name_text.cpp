#include "name_text.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>

namespace gridora {

namespace {
// Whether the name could move the text around it: a right-to-left letter or number, or a
// directional control, or any name at all in a right-to-left window. Elsewhere the isolates
// would change nothing on the screen, and the faces of the layout lack them, so drawing them
// would send the toolkit looking through the system's fonts for a face that has them.
bool NeedsIsolating(const QString& name) {
    if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        return true;
    }
    return std::any_of(name.begin(), name.end(), [](QChar c) {
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return true;
        default:
            return false;
        }
    });
}
} // namespace

QString InertName(const QString& name) {
    // What the name opens and has not yet closed, innermost last: embeddings and overrides
    // close with POP DIRECTIONAL FORMATTING, isolates with POP DIRECTIONAL ISOLATE, which also
    // closes what was opened inside the isolate. A closer with nothing of the name's to close
    // would close the isolate round the name, and is left out.
    constexpr char16_t PopFormatting = 0x202C;
    constexpr char16_t PopIsolate = 0x2069;
    QString inert;
    inert.reserve(name.size() + 2);
    QString open;
    for (QChar c : name) {
        switch (c.direction()) {
        case QChar::DirLRE:
        case QChar::DirRLE:
        case QChar::DirLRO:
        case QChar::DirRLO:
            open += QChar(PopFormatting);
            break;
        case QChar::DirLRI:
        case QChar::DirRLI:
        case QChar::DirFSI:
            open += QChar(PopIsolate);
            break;
        case QChar::DirPDF:
            if (open.isEmpty() || open.back() != QChar(PopFormatting)) {
                continue;
            }
            open.chop(1);
            break;
        case QChar::DirPDI: {
            const qsizetype isolate = open.lastIndexOf(QChar(PopIsolate));
            if (isolate < 0) {
                continue;
            }
            open.truncate(isolate);
            break;
        }
        case QChar::DirB:
            open.clear(); // a paragraph's end closes everything
            break;
        default:
            break;
        }
        inert += c;
    }
    std::reverse(open.begin(), open.end());
    return inert + open;
}

QString IsolatedName(const QString& name) {
    if (!NeedsIsolating(name)) {
        return name;
    }
    return QChar(0x2068) + InertName(name) + QChar(0x2069);
}

NameLabel::NameLabel(const QString& name, QWidget* parent)
    : QLabel(name, parent), drawn_(IsolatedName(name)) {
    setTextFormat(Qt::PlainText);
}

void NameLabel::setName(const QString& name, int room) {
    room_ = room;
    setText(name);
    const bool cut = QLabel::sizeHint().width() > room;
    adjustSize();
    drawn_ = IsolatedName(cut ? fontMetrics().elidedText(name, Qt::ElideRight, room) : name);
    setToolTip(cut ? name : QString());
    update();
}

QString NameLabel::drawnText() const {
    return drawn_;
}

QSize NameLabel::sizeHint() const {
    const QSize whole = QLabel::sizeHint();
    return {std::min(whole.width(), room_), whole.height()};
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
