// What the toolkit logs while the program starts and runs, turned into the game's own lines:
// a display that cannot be opened or is lost, a thread that cannot start, each becomes one
// "gridora: ..." line and exit code 1; the toolkit's warnings about faces it looked through
// are dropped. The handlers chain in the order the functions are called.
#pragma once

namespace gridora {

/// Ends the program with one line where no thread can be started: where not even this one can
/// start, neither could the toolkit's own. Call before the application object is made.
void ProbeThreads();

/// Holds back the toolkit's messages while the application object is made; a fatal one (no
/// window system) becomes one line and exit code 1.
void HoldStartUpMessages();

/// Once the application object stands: passes the held messages on, and from then on turns a
/// lost display, and a thread that cannot start before the message loop runs, into one line.
void PassOnHeldMessages();

} // namespace gridora
