#include "name_text.h"

#include "fonts.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <unordered_map>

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
// Whether some installed font has the character. The toolkit's answer goes through its whole
// list of fallback faces for a character none has, loading each face; kept, it is asked once.
bool Drawable(char32_t c) {
    // Latin, which the layout's faces hold, and what is not drawn with a glyph of its own.
    if (c < 0x250) {
        return true;
    }
    switch (QChar::category(c)) {
    case QChar::Other_Format:
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
        return true;
    default:
        break;
    }
    static std::unordered_map<char32_t, bool> known;
    // Held for the run, so the faces its answers loaded are loaded once; never destroyed, as
    // the toolkit's fonts are gone by the time statics are.
    static const QFontMetrics& probe = *new QFontMetrics(LayoutFont("Tahoma", 11));
    const auto [at, added] = known.try_emplace(c, false);
    if (added) {
        at->second = probe.inFontUcs4(c);
    }
    return at->second;
}
} // namespace

QString DrawableName(const QString& name) {
    QString drawable;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const bool pair =
            name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(name[i], name[i + 1]) : name[i].unicode();
        const bool lone = !pair && name[i].isSurrogate();
        if (!lone && Drawable(c)) {
            if (!drawable.isNull()) {
                drawable += pair ? name.mid(i, 2) : QString(name[i]);
            }
        } else {
            if (drawable.isNull()) {
                drawable = name.left(i);
            }
            drawable += Drawable(QChar::ReplacementCharacter) ? QChar(QChar::ReplacementCharacter)
                                                              : QChar(u'?');
        }
        i += pair ? 1 : 0;
    }
    return drawable.isNull() ? name : drawable;
}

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
    : QLabel(name, parent), drawn_(IsolatedName(DrawableName(name))) {
    setTextFormat(Qt::PlainText);
}

void NameLabel::setName(const QString& name, int room) {
    room_ = room;
    setText(name);
    const QString drawable = DrawableName(name);
    // As the label measures plain text, but what is drawn: the name itself could send the
    // toolkit looking for faces no one has.
    whole_ = drawable == name
                 ? QSize()
                 : fontMetrics()
                           .boundingRect(QRect(0, 0, 2000, 2000), int(alignment()), drawable)
                           .size() +
                       QSize(contentsMargins().left() + contentsMargins().right(),
                             contentsMargins().top() + contentsMargins().bottom());
    const bool cut = (whole_.isValid() ? whole_ : QLabel::sizeHint()).width() > room;
    adjustSize();
    drawn_ =
        IsolatedName(cut ? fontMetrics().elidedText(drawable, Qt::ElideRight, room) : drawable);
    setToolTip(cut ? drawable : QString());
    update();
}

QString NameLabel::drawnText() const {
    return drawn_;
}

QSize NameLabel::sizeHint() const {
    const QSize whole = whole_.isValid() ? whole_ : QLabel::sizeHint();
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
