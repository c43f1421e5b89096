#include "radio_group.h"

#include "layout.h"

#include <QRadioButton>
#include <algorithm>

namespace gridora {

namespace {
constexpr int ItemHeight = 17;
} // namespace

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
