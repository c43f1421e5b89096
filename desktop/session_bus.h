// The desktop's session bus, which Qt looks for at start-up (accessibility, the desktop's
// menu bar and theme).
#pragma once

namespace gridora {

/// Without a session bus announced in the environment or at $XDG_RUNTIME_DIR/bus, the D-Bus
/// library would start one of its own on an X display ("autolaunch"), which outlives the
/// program. Before the application object exists, this names an address that cannot be
/// reached instead, so the program runs without a bus and leaves nothing behind. A session
/// bus that is announced is left alone.
void AvoidSessionBusAutolaunch();

} // namespace gridora
