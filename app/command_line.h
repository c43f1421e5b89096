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

/// The scales and font DPI with which a window can be shown and drawn.
inline constexpr double MinScale = 0.25;
inline constexpr double MaxScale = 8;
inline constexpr long MinFontDpi = 24;
inline constexpr long MaxFontDpi = 960;

/// Whether a QT_SCALE_FACTOR value is a number from MinScale to MaxScale.
bool UsableScaleFactor(const char* value);
/// Whether every factor of a QT_SCREEN_SCALE_FACTORS list ("1.5;2" or "DP-1=1.5;HDMI-1=2") is a
/// number from MinScale to MaxScale.
bool UsableScreenScaleFactors(const char* value);
/// Whether a QT_FONT_DPI value is a whole number from MinFontDpi to MaxFontDpi.
bool UsableFontDpi(const char* value);

} // namespace gridora
