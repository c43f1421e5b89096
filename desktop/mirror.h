// Mirroring for right-to-left windows. Qt mirrors its own layouts but leaves fixed geometry
// to the program: every window here is drawn left to right and shown mirrored where the
// language reads from the right.
#pragma once

#include <QRect>
#include <Qt>

namespace gridora {

/// Returns where a rectangle designed left to right inside bounds lies in a window of the
/// given direction: as designed, or mirrored (x' = bounds' left + right - its right). The
/// mirror of a mirrored place is the designed one.
constexpr QRect Mirrored(Qt::LayoutDirection direction, const QRect& designed,
                         const QRect& bounds) {
    if (direction != Qt::RightToLeft) {
        return designed;
    }
    return {bounds.left() + bounds.right() - designed.right(), designed.top(), designed.width(),
            designed.height()};
}

} // namespace gridora
