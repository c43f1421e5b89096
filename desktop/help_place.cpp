#include "help_place.h"

#include <algorithm>

namespace gridora {

QRect HelpWindowPlace(const QRect& mainFrame, QSize frame, const QRect& available,
                      HelpSide preferred) {
    frame = frame.boundedTo(available.size());
    const int right = mainFrame.right() + 1 + HelpGap;
    const int left = mainFrame.left() - HelpGap - frame.width();
    const bool roomRight = right + frame.width() <= available.right() + 1;
    const bool roomLeft = left >= available.left();
    int x = preferred == HelpSide::Right ? right : left;
    if (preferred == HelpSide::Right ? !roomRight && roomLeft : !roomLeft && roomRight) {
        x = preferred == HelpSide::Right ? left : right;
    }
    x = std::clamp(x, available.left(), available.right() + 1 - frame.width());
    const int y =
        std::clamp(mainFrame.top(), available.top(), available.bottom() + 1 - frame.height());
    return {QPoint(x, y), frame};
}

} // namespace gridora
