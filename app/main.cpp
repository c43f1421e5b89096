// Start-up: the command line, the application, its title and help file, the main window, the
// message loop.
#include "command_line.h"
#include "command_line_output.h"
#include "forms.h"
#include "gridora_config.h"
#include "help.h"
#include "languages.h"
#include "look.h"
#include "main_window.h"
#include "session_bus.h"
#include "start_up_messages.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
    const gridora::CommandLine line = gridora::ReadCommandLine(argc, argv);
    switch (line.action) {
    case gridora::StartAction::ShowHelp:
        return gridora::PrintAndClose(gridora::UsageText()) ? 0 : 1;
    case gridora::StartAction::ShowVersion:
        return gridora::PrintAndClose(std::string("gridora ") + gridora::config::Version + "\n")
                   ? 0
                   : 1;
    case gridora::StartAction::RefuseOption:
        std::fputs(gridora::RefusalText(line.option).c_str(), stderr);
        return 2;
    case gridora::StartAction::RunGame:
        break;
    }

    // Qt sees only the program's name: the game takes nothing from the command line.
    int qtArgc = argc > 0 ? 1 : 0;
    gridora::AvoidSessionBusAutolaunch();
    // Qt reads the scales and the font DPI as the application object is made and takes
    // nonsensical ones as they stand: a window of 1 x 1 or 32767 x 32767 pixels that never
    // shows, or fonts that take seconds and gigabytes to draw.
    struct DisplaySetting {
        const char* variable;
        bool (*usable)(const char*);
        const char* wanted;
        const char* instead;
    };
    static const DisplaySetting settings[] = {
        {"QT_SCALE_FACTOR", gridora::UsableScaleFactor, "a number from 0.25 to 8", "scale"},
        {"QT_SCREEN_SCALE_FACTORS", gridora::UsableScreenScaleFactors,
         "a list of numbers from 0.25 to 8", "scales"},
        {"QT_FONT_DPI", gridora::UsableFontDpi, "a whole number from 24 to 960", "DPI"},
    };
    for (const DisplaySetting& s : settings) {
        if (const char* value = std::getenv(s.variable);
            value != nullptr && *value != '\0' && !s.usable(value)) {
            std::fprintf(stderr, "gridora: %s=%s is not %s; using the default %s\n", s.variable,
                         value, s.wanted, s.instead);
            ::unsetenv(s.variable);
        }
    }
    gridora::ProbeThreads();
    gridora::ProbeDescriptors();
    gridora::HoldStartUpMessages();
    QApplication app(qtArgc, argv);
    gridora::PassOnHeldMessages();

    gridora::ApplyClassicLook();
    QApplication::setApplicationName(QStringLiteral("Gridora"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.gridora.Gridora"));
    gridora::SetHelpFile(QStringLiteral("gridora.hlp"));
    gridora::InstallSystemTranslations();

    // The dialogs follow once the main window's first frame is on the screen.
    gridora::Form1 = new gridora::TForm1;
    gridora::Form1->show();
    QApplication::exec();
    return 0;
}
