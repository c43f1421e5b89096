// The Settings dialog: names, figures, opponent, level and first mover. It is filled once,
// keeps its controls between showings, and hands the settings they make over only on OK.
#pragma once

#include "game.h"
#include "message_dialog.h"
#include "radio_group.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QStringList>
#include <functional>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace gridora {

/// The most characters a name field takes, each counted whole (one or two UTF-16 units).
inline constexpr int MaxNameLength = 1000;

/// The Settings dialog, Form4.
class TForm4 : public MessageDialog {
    Q_DECLARE_TR_FUNCTIONS(TForm4)

  public:
    explicit TForm4(QWidget* parent);

    /// Shows the dialog until it is closed. OK hands the settings chosen to take while the
    /// dialog is still up, so that what a new game started there says to a screen reader
    /// waits for the window's return; Cancel gives the controls back as they were shown.
    void Ask(std::function<void(const GameSettings&)> take);

    /// What the controls show: kept at each showing for Cancel, handed to the game on OK.
    /// The names as typed, which may hold what UTF-8 cannot; Cancel gives them back whole.
    struct Choices {
        QString name1;
        QString name2;
        bool crosses = false;  // player 1 on crosses ("Crosses" checked), else on zeroes
        bool computer = false; // player 2 is the computer ("Computer" checked), else a person
        int level = 0;         // Level's selected item
        int move = 0;          // Move's selected item: who opens each game

        /// Returns the game's settings these choices make.
        GameSettings ForGame() const;
        /// Returns the choices that show settings.
        static Choices Of(const GameSettings& settings);
    };

    QGroupBox* Player1;
    QLabel* Label1;             // "Name:" of player 1
    QLineEdit* Edit1;           // player 1's name
    RadioGroup* RadioGroup3;    // the "Figures" frame round RadioButton8 and RadioButton9
    QRadioButton* RadioButton8; // "Crosses"
    QRadioButton* RadioButton9; // "Zeroes"
    QGroupBox* Player2;
    QLabel* Label2;             // "Name:" of player 2
    RadioGroup* RadioGroup1;    // the bare frame round RadioButton1 and RadioButton2
    QLineEdit* Edit2;           // player 2's name; disabled while the computer plays
    QRadioButton* RadioButton1; // "Computer"
    QRadioButton* RadioButton2; // "Human"
    RadioGroup* Level;
    RadioGroup* Move;     // who moves first
    QLabel* Image1;       // the About picture
    QPushButton* BitBtn3; // Help
    QPushButton* BitBtn2; // Cancel

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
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

    void BuildPlayer1();
    void BuildPlayer2();
    /// The name fields' limit and the pairs' keys and names for a screen reader.
    void BuildPairs();
    void BuildGroups();
    void BuildButtons();
    void ConnectControls();
    /// Widens a translation longer than its control into the room beside it.
    void FitTranslations();

    /// Returns what the controls show.
    Choices Chosen() const;
    /// Sets the controls to show choices.
    void SetChoices(const Choices& choices);

    Choices Saved; // the controls as the dialog was shown, for Cancel
    std::function<void(const GameSettings&)> take_; // where OK hands the settings, while asked
    // The items each arrow key moves within, in their order.
    std::vector<std::vector<QAbstractButton*>> arrowGroups_;
};

} // namespace gridora
