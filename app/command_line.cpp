// The game takes no arguments of its own besides help and version. A session manager restores
// a Qt program with Qt's own options (-session ID, perhaps -display or -name), so those are
// accepted, with their values, and ignored as they always were: Qt still sees only the
// program's name, and the game starts as it would without them.
#include "command_line.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace gridora {

const char Usage[] = "Usage: gridora [OPTION]\n"
                     "Noughts and crosses against the computer or a friend, in a window.\n"
                     "\n"
                     "  -h, --help     show this help and exit\n"
                     "  -v, --version  show the name and version and exit\n"
                     "\n"
                     "The game takes no other arguments. The Qt toolkit's own options, such as\n"
                     "the -session option with which a session manager restores the game, are\n"
                     "accepted and ignored.\n";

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

bool UsableScaleFactor(const char* value) {
    // In the C locale's spelling, as Qt reads it; "nan" and "inf" read as numbers.
    char* end = nullptr;
    const double scale = std::strtod(value, &end);
    while (end != value && (*end == ' ' || *end == '\t')) {
        ++end;
    }
    return end != value && *end == '\0' && std::isfinite(scale) && scale > 0;
}

} // namespace gridora
