// Where the help window opens: beside the main window, inside the screen's available area.
#pragma once

#include <QList>
#include <QRect>

class QWidget;

namespace gridora {

/// The side of the main window the help window takes when both have room.
enum class HelpSide { Right, Left };

/// Gap between the main window and the help window beside it.
inline constexpr int HelpGap = 24;
/// The narrowest the help window gets to stand beside the main window rather than over it.
inline constexpr int HelpMinWidth = 320;

/// The help window's frame for a frame of the given size: beside mainFrame (on the preferred
/// side, else on the other, HelpGap away, level with its top) where available has room, or
/// narrowed to the room on one side when that leaves it HelpMinWidth; else as close to the
/// preferred side as available allows, over the main window. Never outside available: a
/// frame larger than it shrinks to it.
QRect HelpWindowPlace(const QRect& mainFrame, QSize frame, const QRect& available,
                      HelpSide preferred = HelpSide::Right);

/// The help window's frame among several screens, given by their available areas, the main
/// window on screens[mainScreen]: beside the main window where its screen has room for the
/// whole frame; else on the nearest other screen that has, as close to the main window as that
/// screen allows; else as HelpWindowPlace on the main window's screen.
QRect HelpWindowPlace(const QRect& mainFrame, QSize frame, const QList<QRect>& screens,
                      qsizetype mainScreen, HelpSide preferred = HelpSide::Right);

/// Puts the help window beside the main window (the window the help was asked from, or the
/// owner of the dialog that asked), inside the available area of its screen.
void PlaceHelpWindow(QWidget& help);

} // namespace gridora
