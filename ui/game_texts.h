// The engine's words (default names, levels, the winner message) in the user's language.
#pragma once

#include "game.h"

#include <QString>

namespace gridora {

/// The engine's text table, translated; under English it equals GameTexts{}.
GameTexts TranslatedGameTexts();

/// Player 2's name where the Settings dialog offers who moves first.
QString SecondPlayerName();

} // namespace gridora
