#include "help_place.h"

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

} // namespace gridora
