#include "bevel_panel.h"

#include "accessible_factory.h"
#include "name_text.h"

#include <QAccessibleWidget>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <qdrawutil.h>
#include <vector>

namespace gridora {

namespace {
// The panel's caption is read as text, not as an empty frame.
class PanelAccessible : public QAccessibleWidget {
  public:
    explicit PanelAccessible(BevelPanel* panel)
        : QAccessibleWidget(panel, QAccessible::StaticText) {}
};
} // namespace

BevelPanel::BevelPanel(QWidget* parent) : QFrame(parent) {
    InstallAccessible<BevelPanel, PanelAccessible>();
    setObjectName("Panel1");
    setFocusPolicy(Qt::NoFocus);
}

void BevelPanel::setCaption(const QString& caption, qsizetype nameFrom, qsizetype nameLength) {
    caption_ = caption;
    nameFrom_ = std::clamp<qsizetype>(nameFrom, 0, caption.size());
    nameLength_ = std::clamp<qsizetype>(nameLength, 0, caption.size() - nameFrom_);
    const QString name = DrawableName(caption.mid(nameFrom_, nameLength_));
    drawable_ = caption.left(nameFrom_) + name + caption.mid(nameFrom_ + nameLength_);
    nameLength_ = name.size();
    setAccessibleName(caption);
    update();
}

QString BevelPanel::Drawn(qsizetype kept) const {
    if (nameLength_ == 0) {
        return drawable_;
    }
    QString name = drawable_.mid(nameFrom_, kept);
    if (kept < nameLength_) {
        while (!name.isEmpty() && name.back().isSpace()) {
            name.chop(1);
        }
        // A cut Arabic word keeps the form it has inside the word, as elided text does.
        if (!name.isEmpty() && name.back().joiningType() == QChar::Joining_Dual) {
            name += QChar(0x200D);
        }
        name += QChar(0x2026);
    }
    return drawable_.left(nameFrom_) + IsolatedName(name) + drawable_.mid(nameFrom_ + nameLength_);
}

QStringList BevelPanel::Wrapped(const QString& text) const {
    QTextLayout layout(text, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(textRect().width());
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

QRectF InkAboutBaseline(const QString& line, const QFont& font) {
    // From the glyphs where they are placed: the font's metrics leave out how far marks stack.
    QTextLayout layout(line, font);
    layout.beginLayout();
    const QTextLine only = layout.createLine();
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> at = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            ink |= raw.boundingRect(glyphs[i]).translated(at[i]);
        }
    }
    return ink.translated(0, -only.ascent());
}

bool BevelPanel::InkInside(const QStringList& lines) const {
    // Each line is centred in the room the lines leave; a letter under a tower of combining
    // marks reaches far above it.
    const QFontMetrics fm(font());
    const int spare = (textRect().height() - fm.height() * int(lines.size())) / 2;
    return std::all_of(lines.begin(), lines.end(), [&](const QString& line) {
        const QRectF ink = InkAboutBaseline(line, font());
        return -ink.top() <= fm.ascent() + spare && ink.bottom() <= fm.descent() + spare;
    });
}

QStringList BevelPanel::drawnLines() const {
    const QString whole = Drawn(nameLength_);
    const QFontMetrics fm(font());
    if (nameLength_ == 0 ||
        (fm.horizontalAdvance(whole) <= textRect().width() && InkInside({whole}))) {
        return {whole};
    }
    // The longest start of the name, whole characters, with which the caption still fits
    // the lines the panel holds; the words around the name always stay.
    const qsizetype room = std::max(1, textRect().height() / fm.height());
    std::vector<qsizetype> cuts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme,
                               drawable_.mid(nameFrom_, nameLength_));
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) {
        cuts.push_back(at);
    }
    QStringList best = Wrapped(Drawn(0));
    std::size_t low = 0;
    std::size_t high = cuts.size();
    while (low < high) {
        const std::size_t mid = (low + high + 1) / 2;
        QStringList lines = Wrapped(Drawn(cuts[mid - 1]));
        if (lines.size() <= room && InkInside(lines)) {
            best = std::move(lines);
            low = mid;
        } else {
            high = mid - 1;
        }
    }
    return best;
}

void BevelPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const QRect outer = rect();
    // Lowered outer bevel, then raised inner bevel: dark over light, then light over dark.
    qDrawShadePanel(&p, outer, pal, true, 1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    qDrawShadePanel(&p, inner, pal, false, 1);
    const QRect text = inner.adjusted(1, 1, -1, -1);
    p.setClipRect(text);
    p.setFont(font());
    p.setPen(pal.color(QPalette::WindowText));
    const QStringList lines = drawnLines();
    const int height = fontMetrics().height();
    QRect line = text;
    if (lines.size() > 1) {
        line.setTop(text.top() + (text.height() - height * int(lines.size())) / 2);
        line.setHeight(height);
    }
    for (const QString& l : lines) {
        p.drawText(line, Qt::AlignCenter | Qt::TextSingleLine, l);
        line.translate(0, height);
    }
}

} // namespace gridora
