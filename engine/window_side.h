// What the engine asks of the window that shows the game. The main window implements it;
// tests implement it with a recorder.
#pragma once

#include <string>

namespace gridora {

enum class Picture { None, Cross, Zero, RedCross, RedZero };

class WindowSide {
  public:
    virtual ~WindowSide() = default;
    /// Shows picture p on the board button of cell k (1 to 9); None leaves it blank.
    virtual void ShowPicture(int cell, Picture p) = 0;
    /// Refreshes the information panel from the current names, turn and level.
    virtual void ShowInfo() = 0;
    /// Shows the winner message with the given text; returns once it has been closed.
    virtual void ShowWinnerMessage(const std::string& text) = 0;
    /// Shows the draw message; returns once it has been closed.
    virtual void ShowDrawMessage() = 0;
};

} // namespace gridora
