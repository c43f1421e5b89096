// What the command line prints, in the user's language, and whether it got out.
#pragma once

#include <string>

namespace gridora {

/// The text --help prints.
std::string UsageText();

/// The two lines that refuse an unknown option; option is named byte for byte as given.
std::string RefusalText(const std::string& option);

/// Writes text to standard output and closes it, as coreutils do: a failed or closed output is
/// said in one line on standard error. Returns whether everything was written.
bool PrintAndClose(const std::string& text);

} // namespace gridora
