#include "game_texts.h"

#include <QCoreApplication>
#include <iterator>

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
    // The engine's level names, marked for the translations.
    static constexpr const char* Levels[] = {QT_TRANSLATE_NOOP("GameTexts", "Easiest"),
                                             QT_TRANSLATE_NOOP("GameTexts", "Normal"),
                                             QT_TRANSLATE_NOOP("GameTexts", "Strongest")};
    static_assert(std::size(Levels) == LevelCount, "a marked name for each level, in its order");
    for (std::size_t i = 0; i < std::size(Levels); ++i) {
        texts.levels[i] = Std(QCoreApplication::translate("GameTexts", Levels[i]));
    }
    return texts;
}

QString SecondPlayerName() {
    //: Player 2's default name, one word with the digit
    return QCoreApplication::translate("GameTexts", "Player2");
}

} // namespace gridora
