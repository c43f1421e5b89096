// What the main window tells a screen reader: each event of the game turned into the sentence
// to say, and the sentences held back while a message or a dialog is up, so that the window's
// return is read first.
#pragma once

#include "game.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace gridora {

class SpokenTexts : QAccessible::ActivationObserver {
    Q_DECLARE_TR_FUNCTIONS(SpokenTexts)

  public:
    /// Posted to the window to say the held sentences once it is back; the window hands it to
    /// SayHeld.
    static constexpr auto SpeakEvent = static_cast<QEvent::Type>(QEvent::User + 2);

    /// Speaks for window, through Announce.
    explicit SpokenTexts(QWidget& window) : window_(window) {}
    ~SpokenTexts() override;
    SpokenTexts(const SpokenTexts&) = delete;
    SpokenTexts& operator=(const SpokenTexts&) = delete;

    /// A board button's name: its row and column.
    static QString CellName(int cell);
    /// What a board button holds, said after its name.
    static QString Describe(Picture p);
    /// A menu's name as said, its title without the mnemonic.
    static QString MenuName(const QString& title);
    /// Why a click on cell would change nothing, or an empty text when it plays.
    static QString Refusal(const Game& game, int cell);
    /// The state of the game: both names, whose move (or that it is over) and, against the
    /// computer, the level.
    static QString Status(const Game& game);

    /// Drops what was gathered of the last game.
    void Forget();
    /// A picture the engine put on a board button, gathered until the action is said.
    void PictureShown(int cell, Picture p);
    /// The marks placed and not yet said, for a result message that says them before its
    /// text; a message follows, so what comes after it waits for the window's return.
    QString TakeMarksForMessage();
    /// Says why a click on cell changes nothing; false when it plays.
    bool Refused(const Game& game, int cell);
    /// Says what a click did: the marks, then whose move it is or where the line lies.
    void Played(const Game& game);
    /// Says that a new game is ready, with the computer's opening mark, and whose move it is.
    void NewGame(const Game& game);
    /// The game the window opens with, said once the window is up, if anybody listens, or
    /// once a screen reader comes, as long as nothing has been played.
    void FirstShown(const Game& game);
    /// Says the state of the game.
    void StatusKey(const Game& game);
    /// Names the Help menu as it opens: a screen reader names only the item it opens on.
    void HelpMenuShown();
    /// The window is active again: what waits is said once its return is read.
    void WindowActivated();
    /// Says what waits, unless a dialog is up.
    void SayHeld();

  private:
    void Say(QStringList said, const Game& game);
    void accessibilityActiveChanged(bool active) override;

    QWidget& window_;
    QStringList marks_;
    std::vector<int> line_;
    bool messageShown_ = false;
    QString held_;                   // waits for the window's return from a message
    const Game* unplayed_ = nullptr; // the first game, while nobody has heard of it
    bool observing_ = false;
};

} // namespace gridora
