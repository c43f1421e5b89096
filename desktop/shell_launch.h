// Hands a web address or a mail link to the desktop, which opens it in the user's browser
// or mail program.
#pragma once

#include <QUrl>
#include <cstdint>
#include <functional>
#include <string_view>

namespace gridora {

inline constexpr std::int32_t SW_SHOWNORMAL = 1;
/// Size of each of the three text buffers, the terminating zero included.
inline constexpr std::size_t ShellBufferSize = 80;

/// Copies text into an 80-byte buffer as a zero-terminated string. The text ends at its first
/// zero byte, if any; longer text is cut to at most 79 bytes, never inside a UTF-8 character.
/// Returns the bytes copied, the terminating zero not counted.
std::size_t CopyToShellBuffer(std::string_view text, char (&buffer)[ShellBufferSize]);

/// Opens the file (a web address or a "mailto:" link) with the desktop's default program and
/// returns at once. Parameters, directory and show command are taken for the callers' sake;
/// the desktop hand-over uses only the address. Nothing is reported.
void ShellLaunch(std::string_view file, std::string_view parameters, std::string_view directory,
                 std::int32_t showCommand);

using DesktopOpener = std::function<void(const QUrl&)>;

/// Replaces the desktop hand-over (QDesktopServices::openUrl); an empty function restores it.
void SetDesktopOpener(DesktopOpener opener);

} // namespace gridora
