// The Settings dialog: names, figures, opponent, level and first mover. It is filled once,
// keeps its controls between showings, and writes them into the game only on OK.
#pragma once

#include "message_dialog.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QStringList>
#include <vector>

class QLabel;
class QLineEdit;
class QRadioButton;

namespace gridora {

/// The most characters a name field takes, each counted whole (one or two UTF-16 units).
inline constexpr int MaxNameLength = 1000;

/// A captioned frame of radio items, one of which is selected.
class RadioGroup : public QGroupBox {
  public:
    RadioGroup(const QString& caption, const QStringList& items, QWidget* parent);
    /// The selected item, or -1 when none is.
    int itemIndex() const;
    void setItemIndex(int index);
    QRadioButton* item(int index) const { return items_[static_cast<std::size_t>(index)]; }
    int count() const { return static_cast<int>(items_.size()); }

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    std::vector<QRadioButton*> items_;
};

class TForm4 : public MessageDialog {
    Q_DECLARE_TR_FUNCTIONS(TForm4)

  public:
    explicit TForm4(QWidget* parent);

    QGroupBox* Player1;
    QLabel* Label1;
    QLineEdit* Edit1;
    RadioGroup* RadioGroup3;
    QRadioButton* RadioButton8;
    QRadioButton* RadioButton9;
    QGroupBox* Player2;
    QLabel* Label2;
    RadioGroup* RadioGroup1;
    QLineEdit* Edit2;
    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    RadioGroup* Level;
    RadioGroup* Move;
    QLabel* Image1;
    QPushButton* BitBtn3;
    QPushButton* BitBtn2;

  protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void FormShow();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void RadioButton1Click();
    void RadioButton2Click();
    void SaveControls();
    void RestoreControls();
    void ApplySettings();

    QString SavedName1;
    QString SavedName2;
    bool SavedCrosses = false;
    bool SavedZeroes = false;
    bool SavedComputer = false;
    bool SavedHuman = false;
    int SavedMove = 0;
    int SavedLevel = 0;
    bool SavedEdit2Enabled = false;
};

} // namespace gridora
