// Where the help window opens: beside the window the help was asked from, on its screen.
#include "help_place.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace gridora {

QRect HelpWindowPlace(const QRect& mainFrame, QSize frame, const QRect& available,
                      HelpSide preferred) {
    frame = frame.boundedTo(available.size());
    const int rightEdge = mainFrame.right() + 1 + HelpGap; // where a window on the right starts
    const int leftEdge = mainFrame.left() - HelpGap;       // where one on the left ends
    const int roomRight = available.right() + 1 - rightEdge;
    const int roomLeft = leftEdge - available.left();
    const HelpSide other = preferred == HelpSide::Right ? HelpSide::Left : HelpSide::Right;
    const auto room = [&](HelpSide side) { return side == HelpSide::Right ? roomRight : roomLeft; };
    const auto beside = [&](HelpSide side, int width) {
        const int x = side == HelpSide::Right ? rightEdge : leftEdge - width;
        const int y =
            std::clamp(mainFrame.top(), available.top(), available.bottom() + 1 - frame.height());
        return QRect(x, y, width, frame.height());
    };
    for (const int least : {frame.width(), std::min(HelpMinWidth, frame.width())}) {
        for (const HelpSide side : {preferred, other}) {
            if (room(side) >= least) {
                return beside(side, std::min(frame.width(), room(side)));
            }
        }
    }
    QRect over = beside(preferred, frame.width());
    over.moveLeft(std::clamp(over.left(), available.left(), available.right() + 1 - frame.width()));
    return over;
}

void PlaceHelpWindow(QWidget& help) {
    // The window the help was asked from, or the dialog's owner when a dialog asked.
    QWidget* main = QApplication::activeWindow();
    while (main != nullptr && main->parentWidget() != nullptr) {
        main = main->parentWidget()->window();
    }
    if (main == nullptr || main == &help) {
        main = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMainWindow*>(top) != nullptr && top->isVisible()) {
                main = top;
                break;
            }
        }
    }
    const QScreen* screen = main != nullptr ? main->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    // Before it is first shown the window has no frame yet: the main window's tells its size.
    const QSize margins = main != nullptr ? main->frameGeometry().size() - main->size()
                                          : help.frameGeometry().size() - help.size();
    // Without a main window, where the window stands, kept on the screen.
    const QRect mainFrame = main != nullptr ? main->frameGeometry()
                                            : QRect(help.pos() - QPoint(HelpGap, 0), QSize(0, 0));
    // A program that reads right to left opens its help on the main window's left.
    const HelpSide side =
        QGuiApplication::layoutDirection() == Qt::RightToLeft ? HelpSide::Left : HelpSide::Right;
    const QRect place =
        HelpWindowPlace(mainFrame, help.size() + margins, screen->availableGeometry(), side);
    help.move(place.topLeft());
    help.resize(place.size() - margins);
}

} // namespace gridora
