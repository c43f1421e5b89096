// Where the help window opens: beside the window the help was asked from, on its screen.
#include "help_place.h"

#include "on_screen.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <optional>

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

namespace {
// How far apart two rectangles are: 0 when they touch or overlap.
int Distance(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return dx + dy;
}

// Whether the frame stands beside the main window at its full width, not over it.
bool FullyBeside(const QRect& place, const QRect& mainFrame, QSize frame) {
    return place.width() == frame.width() && place.height() == frame.height() &&
           !place.intersects(mainFrame);
}
} // namespace

QRect HelpWindowPlace(const QRect& mainFrame, QSize frame, const QList<QRect>& screens,
                      qsizetype mainScreen, HelpSide preferred) {
    const QRect own = HelpWindowPlace(mainFrame, frame, screens[mainScreen], preferred);
    if (FullyBeside(own, mainFrame, frame)) {
        return own;
    }
    std::optional<QRect> best;
    int bestDistance = 0;
    for (qsizetype i = 0; i < screens.size(); ++i) {
        const QRect& available = screens[i];
        if (i == mainScreen || available.width() < frame.width() ||
            available.height() < frame.height()) {
            continue;
        }
        // Beside the main window, then moved onto that screen.
        const int x = preferred == HelpSide::Right ? mainFrame.right() + 1 + HelpGap
                                                   : mainFrame.left() - HelpGap - frame.width();
        QRect place(QPoint(x, mainFrame.top()), frame);
        place.moveLeft(
            std::clamp(place.left(), available.left(), available.right() + 1 - frame.width()));
        place.moveTop(
            std::clamp(place.top(), available.top(), available.bottom() + 1 - frame.height()));
        // The preferred side first, then the nearest.
        const bool onPreferredSide = preferred == HelpSide::Right
                                         ? place.left() > mainFrame.right()
                                         : place.right() < mainFrame.left();
        const int distance = Distance(place, mainFrame) + (onPreferredSide ? 0 : 1'000'000);
        if (!place.intersects(mainFrame) && (!best || distance < bestDistance)) {
            best = place;
            bestDistance = distance;
        }
    }
    return best ? *best : own;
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
    // Its own frame once it has been shown; before that, as the main window's.
    const QMargins margins = FrameMargins(help);
    // Without a main window, where the window stands, kept on the screen.
    const QRect mainFrame = main != nullptr ? main->frameGeometry()
                                            : QRect(help.pos() - QPoint(HelpGap, 0), QSize(0, 0));
    // A program that reads right to left opens its help on the main window's left.
    const HelpSide side =
        QGuiApplication::layoutDirection() == Qt::RightToLeft ? HelpSide::Left : HelpSide::Right;
    // The other screens count when there are several, side by side or not.
    QList<QRect> screens;
    qsizetype own = 0;
    for (const QScreen* each : QGuiApplication::screens()) {
        if (each == screen) {
            own = screens.size();
        }
        screens << each->availableGeometry();
    }
    if (screens.isEmpty()) {
        screens << screen->availableGeometry();
    }
    const QRect place =
        HelpWindowPlace(mainFrame, help.size().grownBy(margins), screens, own, side);
    PlaceFrame(help, place);
    KeepOnScreen(help);
}

} // namespace gridora
