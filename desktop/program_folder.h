// The folder the program was started from, found from the executable's own link rather than
// from its name as text or the command line, so that a folder whose name is not valid UTF-8
// is still found and nothing is ever looked for in the current folder instead.
#pragma once

#include <QByteArray>
#include <QString>

namespace gridora {

/// A folder given relative to the program's folder ("" for the folder itself, "../share/x"),
/// as an absolute path that opens it: its own name when that is valid text, else a name under
/// /proc/self/fd that stands for the folder. Empty when the program's folder is unknown or
/// the folder is not there.
QString ProgramRelativeFolder(const QByteArray& relative);

/// Whether the program knows the folder it was started from.
bool ProgramFolderKnown();

/// Takes the program's file to be the one at path, as the executable's link names it, for as
/// long as the program runs; empty stands for a program that cannot tell where it is. Tests
/// use it to place the program in folders it cannot be installed in.
void SetProgramFile(const QByteArray& path);

} // namespace gridora
