#include "game_texts.h"

#include <QCoreApplication>

namespace gridora {

namespace {
std::string Std(const QString& text) {
    return text.toStdString();
}
} // namespace

GameTexts TranslatedGameTexts() {
    GameTexts texts;
    //: Player 1's default name, one word with the digit (also in Settings)
    texts.player1 = Std(QCoreApplication::translate("GameTexts", "Player1"));
    //: Player 2's default name against the computer (also in Settings)
    texts.computer = Std(QCoreApplication::translate("GameTexts", "Computer"));
    //: The winner message; %1 is the winner's name
    const std::string winner = Std(QCoreApplication::translate("GameTexts", "%1 has won!"));
    if (const auto at = winner.find("%1"); at != std::string::npos) {
        texts.winnerBefore = winner.substr(0, at);
        texts.winnerAfter = winner.substr(at + 2);
    }
    texts.levels = {Std(QCoreApplication::translate("GameTexts", "Easiest")),
                    Std(QCoreApplication::translate("GameTexts", "Normal")),
                    Std(QCoreApplication::translate("GameTexts", "Strongest"))};
    return texts;
}

QString SecondPlayerName() {
    //: Player 2's default name, one word with the digit
    return QCoreApplication::translate("GameTexts", "Player2");
}

} // namespace gridora
