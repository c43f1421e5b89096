// A captioned frame of radio items.
#pragma once

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QRadioButton;

namespace gridora {

/// A captioned frame of radio items, one of which is selected.
class RadioGroup : public QGroupBox {
  public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);
    /// The selected item, or -1 when none is.
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    /// Every item, from the top.
    const std::vector<QRadioButton*>& items() const { return items_; }
    int count() const { return static_cast<int>(items_.size()); }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    std::vector<QRadioButton*> items_;
};

/// Makes every radio item say its group's name once: as the focus comes into the group, not
/// again for each item the arrows reach in it. An item framed by a RadioGroup is named by the
/// frame, which a screen reader says as the focus enters it; the item is not labelled by it
/// too. Call before the first radio item is made.
void NameGroupsOnce();

/// Makes Tab into a group of radio buttons land on its checked one, as arrows move the check;
/// the others are reached by arrows or the mouse.
void TabToChecked(const std::vector<QRadioButton*>& group);

} // namespace gridora
