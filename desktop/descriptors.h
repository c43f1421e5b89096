// How many more files the program can open. Under a low "ulimit -n" every thread of the
// toolkit takes one for its event loop, the X connection one for each shared-memory picture
// the server hands over, and the help check a few for its pipes; where none is left, the
// toolkit aborts or loses its X connection instead of saying so.
#pragma once

namespace gridora {

/// The file descriptors the program can still open, counted up to upTo: each is opened and
/// closed again at once.
int FreeDescriptors(int upTo);

} // namespace gridora
