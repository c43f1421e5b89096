// Whether the window system can serve the program and is still there: an X server may offer
// only colours the toolkit cannot draw in, and it can end while the program runs, and what is
// sent to it then comes back as the toolkit's warnings.
#pragma once

#include <QString>

namespace gridora {

/// Why the toolkit cannot draw the program's windows on this display (an X screen of 8-bit
/// colours, or any other visual it has no picture format for), or empty when it can. Asks the
/// toolkit itself, with a window that is never shown; call once the application object stands.
QString WhyWindowsCannotBeDrawn();

/// Remembers the application's X connection; call once the application object stands. Does
/// nothing on other platforms.
void WatchWindowSystem();

/// The X connection's error once it has broken (the X server ended or the link dropped), as
/// the toolkit reports it; 0 while it holds and on other platforms. Safe from any thread.
int WindowSystemError();

} // namespace gridora
