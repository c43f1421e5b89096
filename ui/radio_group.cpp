#include "radio_group.h"

#include "accessible_factory.h"
#include "layout.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeySequence>
#include <QPointer>
#include <QRadioButton>
#include <algorithm>

namespace gridora {

namespace {
constexpr int ItemHeight = 17;
} // namespace

namespace {
// The last move of the focus, as a screen reader asks about the control it reached.
struct FocusMove {
    QPointer<QWidget> from;
    QPointer<QWidget> to;
};

FocusMove& LastFocusMove() {
    static FocusMove move;
    static const bool tracked = [] {
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget* from, QWidget* to) {
            move = {from, to};
        });
        return true;
    }();
    (void)tracked;
    return move;
}

// A radio item as the toolkit reads it, but labelled by its group only as the focus comes into
// the group: Orca says the label before the item each time the focus reaches one, and it has
// no way to learn that two items are of one group.
class RadioItemAccessible : public QAccessibleWidget {
  public:
    explicit RadioItemAccessible(QRadioButton* item)
        : QAccessibleWidget(item, QAccessible::RadioButton) {
        LastFocusMove();
    }

    // Named by its own text, not by a label of its group as the toolkit would name it.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && item()->accessibleName().isEmpty()) {
            QString s = item()->text();
            // A mnemonic's marker is not read, a doubled one is a plain "&".
            for (qsizetype i = 0; i < s.size(); ++i) {
                if (s[i] == u'&') {
                    s.remove(i, 1);
                }
            }
            return s;
        }
        if (t == QAccessible::Accelerator) {
            return QKeySequence::mnemonic(item()->text()).toString(QKeySequence::NativeText);
        }
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.checkable = true;
        s.checked = item()->isChecked();
        s.pressed = item()->isDown();
        return s;
    }
    QStringList actionNames() const override {
        QStringList names;
        if (item()->isEnabled()) {
            names << toggleAction();
        }
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == toggleAction() || name == pressAction()) {
            if (item()->isEnabled()) {
                item()->click();
            }
            return;
        }
        QAccessibleWidget::doAction(name);
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const QString key = text(QAccessible::Accelerator);
        return name == toggleAction() && !key.isEmpty() ? QStringList{key} : QStringList{};
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto all = QAccessibleWidget::relations(match);
        const FocusMove& move = LastFocusMove();
        const bool withinGroup = move.to == item() && move.from != nullptr &&
                                 qobject_cast<QRadioButton*>(move.from.data()) != nullptr &&
                                 move.from->parentWidget() == item()->parentWidget();
        const QWidget* frame = dynamic_cast<RadioGroup*>(item()->parentWidget());
        all.removeIf([&](const QPair<QAccessibleInterface*, QAccessible::Relation>& r) {
            return (r.second & QAccessible::Label) &&
                   (withinGroup || (frame != nullptr && r.first->object() == frame));
        });
        return all;
    }

  private:
    QRadioButton* item() const { return static_cast<QRadioButton*>(widget()); }
};
} // namespace

void NameGroupsOnce() {
    InstallAccessible<QRadioButton, RadioItemAccessible>();
}

// Qt lands on the checked item by itself only once a button of the group had the focus.
void TabToChecked(const std::vector<QRadioButton*>& group) {
    auto update = [group] {
        const bool any = std::any_of(group.begin(), group.end(),
                                     [](const QRadioButton* b) { return b->isChecked(); });
        for (QRadioButton* b : group) {
            b->setFocusPolicy(!any || b->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QRadioButton* b : group) {
        QObject::connect(b, &QAbstractButton::toggled, b, update);
    }
    update();
}

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent) {
    // Named for itself: unnamed, a frame inside a group box reads as that box.
    setAccessibleName(caption);
    for (const QString& text : items) {
        items_.push_back(new QRadioButton(text, this));
    }
    TabToChecked(items_);
}

int RadioGroup::itemIndex() const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        if (items_[i]->isChecked()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0 && index < count()) {
        items_[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    for (QRadioButton* b : items_) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
}

// Items share the space below the caption in equal rows, as a radio group draws them. A
// translation longer than its item takes the room up to the frame, as the pairs do.
void RadioGroup::resizeEvent(QResizeEvent* e) {
    QGroupBox::resizeEvent(e);
    if (items_.empty()) {
        return;
    }
    const int top = 15;
    const int rowHeight = (height() - top - 4) / count();
    const int right = width() - 1 - 3;
    for (int i = 0; i < count(); ++i) {
        QRadioButton* item = items_[static_cast<std::size_t>(i)];
        QRect designed(8, top + i * rowHeight + (rowHeight - ItemHeight) / 2, width() - 16,
                       ItemHeight);
        item->setGeometry(designed); // measured at its designed width
        designed.setWidth(std::clamp(TextWidth(*item), designed.width(), right + 1 - designed.x()));
        PlaceControl(*item, designed);
    }
}

} // namespace gridora
