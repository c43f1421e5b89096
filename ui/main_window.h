// The main window: the board, the information panel, the menu and the three buttons. It owns
// the game and shows what the engine tells it to.
#pragma once

#include "game.h"
#include "spoken_texts.h"

#include <QCoreApplication>
#include <QMainWindow>
#include <array>
#include <optional>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QFrame;

namespace gridora {

/// The main window, Form1.
class TForm1 : public QMainWindow, public WindowSide {
    Q_DECLARE_TR_FUNCTIONS(TForm1)

  public:
    explicit TForm1(QWidget* parent = nullptr);

    /// The game this window hosts.
    Game& engine() { return *game_; }

    // What the engine asks of the window.
    void ShowPicture(int cell, Picture p) override;
    void ShowInfo() override;
    void ShowWinnerMessage(const std::string& text) override;
    void ShowDrawMessage() override;

    /// The picture each board button shows now.
    Picture ShownPicture(int cell) const { return shown_[static_cast<std::size_t>(cell)]; }

    QGroupBox* GroupBox1; // the information panel
    QGroupBox* GroupBox2; // the board
    // Label1 to Label8 at [0] to [7]: the panel's four captions, then their values (the names
    // on crosses, on zeroes and to move, and the level).
    std::array<QLabel*, 8> Labels{};
    std::array<QPushButton*, 10> SpeedButtons{}; // SpeedButton1 to SpeedButton9 at [1] to [9]
    QPushButton* BitBtn1;                        // Help
    QPushButton* BitBtn2;                        // New game
    QPushButton* BitBtn3;                        // Close
    QFrame* Panel1;                              // the sunken line under the panel
    QAction* Settings1;                          // the "&New" item: a new game
    QAction* Settings2;                          // the "&Settings" item
    QMenu* Help1;                                // the Help menu
    QAction* Help2;                              // its "&Contents"
    QAction* Homepage1;
    QAction* Developerssite1;
    QAction* About1;

    /// The most pixels each name in the information panel takes, up to the box's frame line.
    int NameRoom() const { return nameRoom_; }

    /// The cell the keyboard cursor is on, 1 to 9.
    int CursorCell() const { return cursor_; }

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void FormCreate();
    void FormActivate();
    /// Gives every window the program's icon, once.
    void ShowIcon();
    void FormClose();
    void SpeedButton1Click(QPushButton* sender);
    void Settings1Click();
    void Settings2Click();
    void Help2Click();
    void Homepage1Click();
    void Developerssite1Click();
    void About1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    /// Starts a new game and tells a screen reader so, with the computer's opening mark.
    void StartNewGame();

    void BuildControls();
    void BuildInformation(QWidget& client);
    void BuildBoard(QWidget& client);
    void BuildMenu();
    void MoveCursor(int cell);
    SpokenTexts spoken_{*this}; // before the game, whose first pictures it hears
    std::optional<Game> game_;
    std::array<Picture, 10> shown_{};
    int nameRoom_ = 0; // the most pixels a name in the information panel takes
    int cursor_ = 1;
    bool activated_ = false;
    bool dialogsQueued_ = false;
    bool closed_ = false;
};

} // namespace gridora
