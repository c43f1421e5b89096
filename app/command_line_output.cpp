// The command line answers before the toolkit is started, so its texts are looked up in the
// program's translation directly rather than through an application object.
#include "command_line_output.h"

#include "languages.h"

#include <QCoreApplication>
#include <QTranslator>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <langinfo.h>

namespace gridora {

namespace {
const char* const Context = "CommandLine";

const char* const Usage = QT_TRANSLATE_NOOP(
    "CommandLine", "Usage: gridora [OPTION]\n"
                   "Noughts and crosses against the computer or a friend, in a window.\n"
                   "\n"
                   "  -h, --help     show this help and exit\n"
                   "  -v, --version  show the name and version and exit\n"
                   "\n"
                   "The game takes no other arguments. The Qt toolkit's own options, such as\n"
                   "the -session option with which a session manager restores the game, are\n"
                   "accepted and ignored.\n");
const char* const UnknownOption = QT_TRANSLATE_NOOP("CommandLine", "unknown option '%1'");
const char* const TryHelp =
    QT_TRANSLATE_NOOP("CommandLine", "Try 'gridora --help' for more information.");
const char* const WriteError = QT_TRANSLATE_NOOP("CommandLine", "write error");

// Whether the character locale is UTF-8: as the C library has it, or, where the locale is not
// generated on this system, as its name says ("de_DE.UTF-8"; a name without a codeset is an
// older single-byte one).
bool TerminalTakesUtf8() {
    if (std::setlocale(LC_CTYPE, "") != nullptr) {
        return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    }
    QString name;
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        name = qEnvironmentVariable(variable);
        if (!name.isEmpty()) {
            break;
        }
    }
    const QString codeset = name.section(u'.', 1).section(u'@', 0, 0).toLower();
    return codeset == QLatin1String("utf-8") || codeset == QLatin1String("utf8");
}

// The translation is printed only where the terminal takes UTF-8; elsewhere the English text
// is the one every terminal shows. The program ends after these texts, so the C library may
// take the user's locale for them (the reason of a failed write in the user's words too).
QString Translated(const char* text) {
    static const QTranslator* translator = [] {
        auto* loaded = new QTranslator; // lives until the process ends
        const bool utf8 = TerminalTakesUtf8();
        if (utf8) {
            std::setlocale(LC_MESSAGES, "");
        }
        const QString language = utf8 ? SystemLanguage() : QString();
        if (!language.isEmpty()) {
            (void)loaded->load(QString::fromLatin1(TranslationsBase) + language);
        }
        return loaded;
    }();
    const QString found = translator->translate(Context, text);
    return found.isEmpty() ? QString::fromUtf8(text) : found;
}
} // namespace

std::string UsageText() {
    return Translated(Usage).toStdString();
}

std::string RefusalText(const std::string& option) {
    // The option goes in as its bytes: it need not be text in any encoding.
    const QString line = Translated(UnknownOption);
    const qsizetype at = line.indexOf(QLatin1String("%1"));
    const std::string before = (at < 0 ? line : line.left(at)).toStdString();
    const std::string after = (at < 0 ? QString() : line.mid(at + 2)).toStdString();
    return "gridora: " + before + (at < 0 ? std::string() : option) + after + "\n" +
           Translated(TryHelp).toStdString() + "\n";
}

bool PrintAndClose(const std::string& text) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    const bool closed = std::fclose(stdout) == 0;
    if (written && closed) {
        return true;
    }
    const int error = errno;
    const std::string what = "gridora: " + Translated(WriteError).toStdString(); // sets the locale
    if (error != 0) {
        std::fprintf(stderr, "%s: %s\n", what.c_str(), std::strerror(error));
    } else {
        std::fprintf(stderr, "%s\n", what.c_str());
    }
    return false;
}

} // namespace gridora
