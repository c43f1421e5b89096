// Start-up: the application, its title and help file, the five windows, the message loop.
#include "fonts.h"
#include "forms.h"
#include "help.h"
#include "main_window.h"
#include "pictures.h"
#include "session_bus.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    // The game takes no command line: Qt sees only the program's name.
    int qtArgc = argc > 0 ? 1 : 0;
    gridora::AvoidSessionBusAutolaunch();
    QApplication app(qtArgc, argv);
    QApplication::setStyle(QStringLiteral("Windows"));
    QApplication::setApplicationName(QStringLiteral("Gridora"));
    QApplication::setDesktopFileName(QStringLiteral("io.github.gridora.Gridora"));
    QApplication::setWindowIcon(gridora::AppIcon());
    gridora::SetHelpFile(QStringLiteral("gridora.hlp"));
    gridora::RegisterLayoutFonts();

    gridora::CreateForms();
    gridora::Form1->show();
    QApplication::exec();
    return 0;
}
