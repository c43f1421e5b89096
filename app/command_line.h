// What the command line asks for, read before the toolkit sees any of it.
#pragma once

#include <string>

namespace gridora {

enum class StartAction { RunGame, ShowHelp, ShowVersion, RefuseOption };

struct CommandLine {
    StartAction action = StartAction::RunGame;
    std::string option; // the refused option
};

/// Reads the arguments: --help/-h and --version/-v, Qt's own options (accepted and ignored),
/// anything else starting with a dash refused; other arguments are ignored.
CommandLine ReadCommandLine(int argc, const char* const argv[]);

/// Whether a QT_SCALE_FACTOR value is a finite number above 0, as Qt needs it.
bool UsableScaleFactor(const char* value);

/// The text --help prints.
extern const char Usage[];

} // namespace gridora
