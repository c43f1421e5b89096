// What the toolkit logs while the program starts and runs, turned into the game's own lines:
// a display that cannot be opened, cannot be drawn on or is lost, a thread that cannot start,
// too few file descriptors, each becomes one "gridora: ..." line and exit code 1; the
// toolkit's warnings about faces it looked through are dropped. The handlers chain in the
// order the functions are called.
#pragma once

namespace gridora {

/// Ends the program with one line where no thread can be started: where not even this one can
/// start, neither could the toolkit's own. Call before the application object is made.
void ProbeThreads();

/// Ends the program with one line where too few file descriptors are left for the toolkit to
/// start. Call before the application object is made.
void ProbeDescriptors();

/// Holds back the toolkit's messages while the application object is made; a fatal one (no
/// window system) becomes one line and exit code 1.
void HoldStartUpMessages();

/// Once the application object stands: ends the program with one line where the windows could
/// not be drawn on this display or too few file descriptors are left for them, keeps the
/// toolkit's threads to the descriptors there are, passes the held messages on, and from then
/// on turns a lost display, and a thread that cannot start before the message loop runs, into
/// one line.
void PassOnHeldMessages();

} // namespace gridora
