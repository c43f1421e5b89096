// Whether the window system is still there: an X server can end while the program runs, and
// what is sent to it then comes back as the toolkit's warnings.
#pragma once

namespace gridora {

/// Remembers the application's X connection; call once the application object stands. Does
/// nothing on other platforms.
void WatchWindowSystem();

/// The X connection's error once it has broken (the X server ended or the link dropped), as
/// the toolkit reports it; 0 while it holds and on other platforms. Safe from any thread.
int WindowSystemError();

} // namespace gridora
