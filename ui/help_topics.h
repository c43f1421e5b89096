// The help file's topics the windows open, by context number: every help file marks each
// topic's start with an anchor named "context-N".
#pragma once

namespace gridora {

/// Playing the game: the main window's Help button (F1).
inline constexpr int GameTopic = 30;
/// The Settings dialog's Help button.
inline constexpr int SettingsTopic = 15;
/// Sent with the contents command, which takes no data and so ignores it.
inline constexpr int ContentsData = 20;

} // namespace gridora
