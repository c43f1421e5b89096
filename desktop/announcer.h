// Says a line through the screen reader without moving the focus: the game's events (a mark,
// the computer's reply, a refused key) happen away from the focused control.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace gridora {

/// Hands text to any screen reader listening, as a notification of window; does nothing when
/// none listens. The notifier is made at the first announcement, so start-up never pays for
/// it, and it draws nothing.
void Announce(QWidget& window, const QString& text);

/// Whether anything listens to Announce: a screen reader, or the announcer set below.
bool AnnouncementsHeard();

using Announcer = std::function<void(QWidget& window, const QString& text)>;

/// Replaces the delivery to the screen reader (tests record what would be said); an empty
/// function restores it.
void SetAnnouncer(Announcer announcer);

} // namespace gridora
