/*
 * Places controls from tables of designed left-to-right coordinates, and mirrors them inside their
 * parents when the window runs right to left. For a self-sizing control, ApplyLayout keeps the
 * mirrored edge in a dynamic property, which FitToText reads to hold that edge still while the
 * width changes. The remaining functions fit a window onto its screen, flatten text to one line,
 * colour it and measure it.
 */
#include "layout.h"

#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QVariant>
#include <algorithm>

namespace gridora {

namespace {
// Where a self-sizing label of a mirrored window ends: its designed left edge, mirrored.
constexpr char MirroredRight[] = "gridoraMirroredRight";

QRect MirroredInParent(const QWidget& control, const QRect& designed) {
    return Mirrored(Qt::RightToLeft, designed, control.parentWidget()->rect());
}
} // namespace

void ApplyLayout(QWidget& window, std::span<const ControlPlace> places) {
    const bool mirrored = window.isRightToLeft();
    for (const ControlPlace& p : places) {
        auto* w = window.findChild<QWidget*>(QString::fromLatin1(p.name));
        Q_ASSERT_X(w, "ApplyLayout", p.name);
        if (w == nullptr) {
            continue;
        }
        // A width of 0 marks a control that takes its size from its content; the height in its
        // entry is then unused.
        if (p.width == 0) {
            w->move(p.left, p.top);
            w->adjustSize();
        } else {
            w->setGeometry(p.left, p.top, p.width, p.height);
        }
    }
    if (!mirrored) {
        return;
    }
    // Once every parent has its size.
    for (const ControlPlace& p : places) {
        auto* w = window.findChild<QWidget*>(QString::fromLatin1(p.name));
        if (w == nullptr) {
            continue;
        }
        if (p.width == 0) {
            // The mirror of its left edge, a place of no width.
            w->setProperty(MirroredRight, MirroredInParent(*w, QRect(p.left, p.top, 0, 0)).x());
            FitToText(*w);
        } else {
            w->move(MirroredInParent(*w, QRect(p.left, p.top, p.width, p.height)).topLeft());
        }
    }
}

void PlaceControl(QWidget& control, const QRect& designed) {
    control.setGeometry(
        Mirrored(control.layoutDirection(), designed, control.parentWidget()->rect()));
}

void FitToText(QWidget& label) {
    label.adjustSize();
    // The property exists only after a mirrored layout. With 185 stored, a label 60 wide goes to x
    // 125 and one 80 wide to x 105, so longer text grows leftwards.
    if (const QVariant right = label.property(MirroredRight); right.isValid()) {
        label.move(right.toInt() - label.width(), label.y());
    }
}

void MoveOnScreen(QWidget& window, QPoint designed) {
    KeepOnScreen(window);
    const QScreen* screen = window.screen();
    // With no screen there is no area to fit into, so the designed point is used unchanged.
    if (screen == nullptr) {
        window.move(designed);
        return;
    }
    // The frame, known or as another window's, is part of what must fit.
    const QSize frame = window.size().grownBy(FrameMargins(window));
    PlaceFrame(window, {PlaceInside(QRect(designed, frame), AvailableArea(*screen)), frame});
}

QString OneLine(const QString& text) {
    QString line;
    line.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (text[i].unicode()) {
        case u'\r':
            // CR LF counts as one break: "a\r\nb" gives "a b", while "a\n\nb" gets two spaces.
            if (i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
            [[fallthrough]];
        case u'\n':
        case u'\v':
        case u'\f':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            line += u' ';
            break;
        default:
            line += text[i];
        }
    }
    return line;
}

void SetTextColour(QWidget& widget, const QColor& colour) {
    QPalette pal = widget.palette();
    // Which role paints the text depends on the kind of widget, so all three take the colour.
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::ButtonText, colour);
    pal.setColor(QPalette::Text, colour);
    widget.setPalette(pal);
}

int TextWidth(const QWidget& control) {
    const QFontMetrics fm(control.font());
    if (const auto* radio = qobject_cast<const QRadioButton*>(&control)) {
        QStyleOptionButton opt;
        opt.initFrom(radio);
        opt.text = radio->text();
        const QRect contents =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio);
        QString plain = radio->text();
        plain.remove(u'&');
        // What the contents leave of the width is the indicator and its gap: width 100, contents
        // 80 and text 50 give 70.
        return radio->width() - contents.width() + fm.horizontalAdvance(plain);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return fm.horizontalAdvance(label->text());
    }
    return control.width();
}

} // namespace gridora
