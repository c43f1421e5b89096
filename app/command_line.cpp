// The game takes no arguments of its own besides help and version. A session manager restores
// a Qt program with Qt's own options (-session ID, perhaps -display or -name), so those are
// accepted, with their values, and ignored as they always were: Qt still sees only the
// program's name, and the game starts as it would without them.
#include "command_line.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace gridora {

namespace {
struct QtOption {
    std::string_view name;
    bool takesValue;
};

// The options Qt's application object and its X11 platform read, in Qt's spelling.
constexpr QtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"testability", false},
    {"sync", false},
    {"nograb", false},
    {"dograb", false},
    {"widgetcount", false},
};

const QtOption* FindQtOption(std::string_view name) {
    for (const QtOption& o : QtOptions) {
        if (o.name == name) {
            return &o;
        }
    }
    return nullptr;
}
} // namespace

CommandLine ReadCommandLine(int argc, const char* const argv[]) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            break;
        }
        if (arg == "-h" || arg == "--help") {
            return {StartAction::ShowHelp, {}};
        }
        if (arg == "-v" || arg == "--version") {
            return {StartAction::ShowVersion, {}};
        }
        if (arg.size() < 2 || arg[0] != '-') {
            continue; // not an option: ignored, as the game always has
        }
        // Qt reads its options with one dash or two, and a value after "=" or as the next
        // argument.
        std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
        const std::size_t equals = name.find('=');
        const bool valueAttached = equals != std::string_view::npos;
        name = name.substr(0, equals);
        const QtOption* qt = FindQtOption(name);
        if (qt == nullptr || (valueAttached && !qt->takesValue)) {
            return {StartAction::RefuseOption, std::string(arg)};
        }
        if (qt->takesValue && !valueAttached && i + 1 < argc) {
            ++i;
        }
    }
    return {};
}

namespace {
// A number in the C locale's spelling, as Qt reads it, followed by nothing but blanks up to end
// (or the end of the text).
bool ReadNumber(const char* value, const char* end, double* number) {
    char* stop = nullptr;
    *number = std::strtod(value, &stop);
    if (stop == value) {
        return false;
    }
    while (stop != end && (*stop == ' ' || *stop == '\t')) {
        ++stop;
    }
    return stop == end;
}

// Below a quarter the window is too small to see; above eight times it is larger than any
// screen, and its pictures take gigabytes. "nan" and "inf" read as numbers.
bool UsableScale(double scale) {
    return std::isfinite(scale) && scale >= MinScale && scale <= MaxScale;
}
} // namespace

bool UsableScaleFactor(const char* value) {
    double scale = 0;
    return ReadNumber(value, value + std::strlen(value), &scale) && UsableScale(scale);
}

bool UsableScreenScaleFactors(const char* value) {
    // Factors separated by ";", each perhaps after a screen's name and "="; blank entries are
    // skipped, as Qt skips them.
    const std::string_view list = value;
    for (std::size_t from = 0; from <= list.size();) {
        const std::size_t to = std::min(list.find(';', from), list.size());
        std::string_view entry = list.substr(from, to - from);
        from = to + 1;
        const std::size_t equals = entry.rfind('=');
        if (equals != std::string_view::npos) {
            entry.remove_prefix(equals + 1);
        } else if (entry.find_first_not_of(" \t") == std::string_view::npos) {
            continue;
        }
        const std::string factor(entry);
        double scale = 0;
        if (!ReadNumber(factor.c_str(), factor.c_str() + factor.size(), &scale) ||
            !UsableScale(scale)) {
            return false;
        }
    }
    return true;
}

bool UsableFontDpi(const char* value) {
    // As Qt reads it: a whole number in C's spelling (decimal, 0x hexadecimal, 0 octal).
    char* end = nullptr;
    errno = 0;
    const long dpi = std::strtol(value, &end, 0);
    return end != value && *end == '\0' && errno == 0 && dpi >= MinFontDpi && dpi <= MaxFontDpi;
}

} // namespace gridora
