// Whether the texts of a window fit the controls that show them, measured one way for every
// test that asks (each language, each scale, each dialog): the layout keeps its pixel sizes,
// so a text wider or taller than its control is cut off, or runs into the control beside it.
#pragma once

#include "result_messages.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <utility>

namespace gridora::test {

/// A control's text as drawn: a mnemonic's ampersand is not drawn; a doubled one is.
inline QString DrawnText(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(u'&');
    text.replace(u'\x01', u'&');
    return text;
}

/// A control's rectangle as the design draws it: in a mirrored window, mirrored back.
inline QRect Designed(const QWidget* w) {
    QRect r = w->geometry();
    if (w->isRightToLeft() && w->parentWidget() != nullptr) {
        r.moveLeft(w->parentWidget()->width() - r.x() - r.width());
    }
    return r;
}

/// A control named for a report: its window and its name, or for an unnamed one (a radio
/// group's item) its parent's.
inline QString Where(const QWidget* w) {
    const QString name = w->objectName().isEmpty()
                             ? w->parentWidget()->objectName() + QStringLiteral(" item")
                             : w->objectName();
    return w->window()->objectName() + u'.' + name;
}

/// What was measured in a window, and what did not fit, one line each.
struct TextFit {
    int measured = 0;
    QStringList overflows;
};

namespace text_fit_detail {

// The rows a widget's text inks, in its parent's coordinates; a widget without text, its own.
inline std::pair<int, int> InkRows(const QWidget* w) {
    const auto* label = qobject_cast<const QLabel*>(w);
    if (label == nullptr || label->text().isEmpty()) {
        return {w->y(), w->y() + w->height()};
    }
    const QFontMetrics fm(w->font());
    const QRect ink = fm.tightBoundingRect(label->text());
    const int baseline = w->y() + (w->height() - fm.height()) / 2 + fm.ascent();
    return {baseline + ink.top(), baseline + ink.bottom() + 1};
}

class Measure {
  public:
    explicit Measure(TextFit& fit) : fit_(fit) {}

    void Wide(const QWidget* w, const QString& text, int need, int room) {
        if (need > room) {
            fit_.overflows << QStringLiteral("%1 \"%2\": %3 px wide, room for %4")
                                  .arg(Where(w), text)
                                  .arg(need)
                                  .arg(room);
        }
    }

    // One line of the widget's font in its height.
    void High(const QWidget* w, const QString& text) {
        const int need = QFontMetrics(w->font()).height();
        if (need > w->height()) {
            fit_.overflows << QStringLiteral("%1 \"%2\": %3 px high, room for %4")
                                  .arg(Where(w), text)
                                  .arg(need)
                                  .arg(w->height());
        }
    }

    // A line of text laid out from top, one font height tall, whose accents rise above the
    // font's ascent loses their tops (capital umlauts in Tahoma do, hamzas and the taller
    // ideographs of another face may), and one whose marks hang below the widget their feet.
    void Inked(const QWidget* w, const QString& text, int top) {
        const QFontMetrics fm(w->font());
        const QRect ink = fm.tightBoundingRect(text);
        const int inkTop = top + fm.ascent() + ink.top();
        if (inkTop < 0) {
            fit_.overflows << QStringLiteral("%1 \"%2\": %3 px cut off at the top")
                                  .arg(Where(w), text)
                                  .arg(-inkTop);
        }
        // The tight box may round a pixel outward at the foot, where the design's own
        // descenders end on the last row.
        const int inkBottom = top + fm.ascent() + ink.bottom();
        if (inkBottom > w->height()) {
            fit_.overflows << QStringLiteral("%1 \"%2\": %3 px cut off at the bottom")
                                  .arg(Where(w), text)
                                  .arg(inkBottom - w->height());
        }
    }

    // The control itself ends before its frame's line on the right (as designed, in a
    // mirrored window too).
    void Inside(const QWidget* w, const QString& text) {
        const int end = Designed(w).right() + 1;
        const int room = w->parentWidget()->width() - 2;
        if (end > room) {
            fit_.overflows << QStringLiteral("%1 \"%2\": ends at %3 px, its frame at %4")
                                  .arg(Where(w), text)
                                  .arg(end)
                                  .arg(room);
        }
    }

    void Label(const QLabel* label, const QWidget* window) {
        const QFontMetrics fm(label->font());
        const QString& text = label->text();
        Wide(label, text, fm.horizontalAdvance(text), label->width());
        // Its ink, not its line: a face of another script may have a taller line than the
        // label, which centres it and shows all of its ink.
        Inked(label, text, (label->height() - fm.height()) / 2);
        Inside(label, text);
        // A label that sizes itself must still end inside its frame and before the control
        // beside it (after it in the reading order: measured as designed, left to right, in a
        // mirrored window too), whose text shares its rows.
        const QWidget* parent = label->parentWidget();
        const QRect contents = parent->contentsRect();
        const int contentsEnd =
            parent->isRightToLeft() ? parent->width() - contents.left() : contents.right() + 1;
        const QRect at = Designed(label);
        int room = contentsEnd - at.x();
        if (qobject_cast<const QGroupBox*>(parent) != nullptr) {
            room -= 2; // the frame's own line
        }
        const auto [top, bottom] = InkRows(label);
        for (const QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            const auto [otherTop, otherBottom] = InkRows(other);
            if (other != label && other->isVisibleTo(window) && Designed(other).x() > at.x() &&
                otherTop < bottom && top < otherBottom) {
                room = std::min(room, Designed(other).x() - at.x());
            }
        }
        if (label->font().italic()) {
            room += 1; // the designed "Email:" meets the address with its italic lean
        }
        Wide(label, text, fm.horizontalAdvance(text), room);
    }

    void Radio(const QRadioButton* radio) {
        QStyleOptionButton opt;
        opt.initFrom(radio);
        opt.text = radio->text();
        const QRect contents =
            radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &opt, radio);
        const QFontMetrics fm(radio->font());
        Wide(radio, radio->text(), fm.horizontalAdvance(DrawnText(radio->text())),
             contents.width());
        High(radio, radio->text());
        Inside(radio, radio->text());
    }

    void Button(const QPushButton* button) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        opt.icon = button->icon();
        opt.iconSize = button->iconSize();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &opt, button);
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const QFontMetrics fm(button->font());
        Wide(button, button->text(), icon + fm.horizontalAdvance(DrawnText(button->text())),
             contents.width());
        High(button, button->text());
    }

    void Group(const QGroupBox* group) {
        // The style draws the title 8 px in with a space after it, and it must end 4 px
        // before the frame's right corner; the bare title keeps 8 px from either side.
        QStyleOptionGroupBox opt;
        opt.initFrom(group);
        opt.text = group->title();
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect title = group->style()->subControlRect(QStyle::CC_GroupBox, &opt,
                                                           QStyle::SC_GroupBoxLabel, group);
        const QFontMetrics fm(group->font());
        Wide(group, group->title(), title.right() + 1 + 4, group->width());
        Wide(group, group->title(), fm.horizontalAdvance(DrawnText(group->title())) + 16,
             group->width());
        High(group, group->title());
        Inked(group, group->title(), title.top() + (title.height() - fm.height()) / 2);
    }

  private:
    TextFit& fit_;
};

} // namespace text_fit_detail

/// Measures every text the window shows against its control: labels, radio items, push
/// buttons, group titles, name fields and message panels. Only the controls include takes
/// are measured, when it is given.
inline TextFit MeasureTexts(const QWidget* window,
                            const std::function<bool(const QWidget*)>& include = {}) {
    TextFit fit;
    text_fit_detail::Measure measure(fit);
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // The dialogs are the main window's children, but windows of their own.
        if (w->window() != window || !w->isVisibleTo(window) || (include && !include(w))) {
            continue;
        }
        const QFontMetrics fm(w->font());
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->text().isEmpty()) {
                continue;
            }
            measure.Label(label, window);
        } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
            measure.Radio(radio);
        } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
            if (button->text().isEmpty()) {
                continue;
            }
            measure.Button(button);
        } else if (const auto* group = qobject_cast<const QGroupBox*>(w)) {
            if (group->title().isEmpty()) {
                continue;
            }
            measure.Group(group);
        } else if (const auto* edit = qobject_cast<const QLineEdit*>(w)) {
            if (edit->text().isEmpty()) {
                continue;
            }
            measure.Wide(edit, edit->text(), fm.horizontalAdvance(edit->text()), edit->width() - 6);
        } else if (const auto* panel = dynamic_cast<const BevelPanel*>(w)) {
            measure.Wide(panel, panel->caption(), fm.horizontalAdvance(panel->caption()),
                         panel->width() - 4);
        } else {
            continue;
        }
        ++fit.measured;
    }
    return fit;
}

} // namespace gridora::test
