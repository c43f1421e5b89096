// Top-level windows whole on the screen, their window manager's frame included: placed so,
// checked again once the window manager has told the frame, and moved back when a screen
// shrinks or goes away.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;
class QWidget;

namespace gridora {

/// Where a window of the given place goes on a screen's available area: where it was placed
/// when it fits, else moved just far enough to fit, and to the area's top left corner where
/// it is larger than the area.
QPoint PlaceInside(const QRect& window, const QRect& available);

/// Where a frame goes to lie inside available: where it is when it does; else a frame that may
/// shrink down to least is shrunk to fit first, and then placed as PlaceInside places it.
QRect FitFrame(const QRect& frame, const QRect& available, QSize least);

/// The window manager's frame around a top-level window: its own once known, else that of a
/// shown window of the program, one as resizable as it where there is one; none without.
QMargins FrameMargins(const QWidget& window);

/// The area of the screen a frame must lie in, in the program's pixels.
QRect AvailableArea(const QScreen& screen);

/// Places and sizes a top-level window so that its frame, as FrameMargins tells it, is frame.
void PlaceFrame(QWidget& window, const QRect& frame);

/// From now on the window's frame is brought inside its screen's available area each time the
/// window is shown and the window manager has framed it, and whenever a screen changes or
/// goes away. Where the user moves it later, it stays. Calling again does nothing more.
void KeepOnScreen(QWidget& window);

/// Brings a shown window's frame inside its screen's available area now.
void BringOnScreen(QWidget& window);

} // namespace gridora
