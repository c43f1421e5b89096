// The buffers keep the launcher's texts bounded; the address then goes to the desktop
// through QDesktopServices, which starts the opener directly, never through a shell.
#include "shell_launch.h"

#include <QDesktopServices>
#include <QString>
#include <algorithm>
#include <cstring>
#include <utility>

namespace gridora {

namespace {
DesktopOpener& Opener() {
    static DesktopOpener opener;
    return opener;
}

bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Only addresses the callers hand over are opened: a plain file path or another scheme
// could make the desktop run a program.
bool IsOpenable(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https" || scheme == "mailto");
}
} // namespace

std::size_t CopyToShellBuffer(std::string_view text, char (&buffer)[ShellBufferSize]) {
    // The buffer is a C string: it ends at the text's first zero byte, and what follows that
    // byte is neither copied nor counted.
    text = text.substr(0, text.find('\0'));
    std::size_t n = std::min(text.size(), ShellBufferSize - 1);
    if (n < text.size()) {
        // Cut before the character that would not fit whole.
        while (n > 0 && IsContinuationByte(text[n])) {
            --n;
        }
    }
    if (n > 0) { // an empty view may hold no pointer at all
        std::memcpy(buffer, text.data(), n);
    }
    buffer[n] = '\0';
    return n;
}

void ShellLaunch(std::string_view file, std::string_view parameters, std::string_view directory,
                 std::int32_t showCommand) {
    char directoryBuffer[ShellBufferSize];
    char parametersBuffer[ShellBufferSize];
    char fileBuffer[ShellBufferSize];
    CopyToShellBuffer(directory, directoryBuffer);
    CopyToShellBuffer(parameters, parametersBuffer);
    CopyToShellBuffer(file, fileBuffer);
    (void)showCommand;

    const QUrl url(QString::fromUtf8(fileBuffer), QUrl::StrictMode);
    if (!IsOpenable(url)) {
        return;
    }
    if (Opener()) {
        Opener()(url);
    } else {
        QDesktopServices::openUrl(url);
    }
}

void SetDesktopOpener(DesktopOpener opener) {
    Opener() = std::move(opener);
}

} // namespace gridora
