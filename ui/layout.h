// Fixed pixel layouts: each window lists its controls once, the way they are designed, and
// applies the list to itself.
#pragma once

#include "mirror.h"
#include "on_screen.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QWidget>
#include <span>

namespace gridora {

struct ControlPlace {
    const char* name; // object name of the control
    int left;
    int top;
    int width; // 0 for a label that takes the width of its text
    int height;
};

/// Places every named child of window as listed. In a right-to-left window each place is
/// mirrored inside its parent (Mirrored), which Qt leaves to the program for fixed geometry;
/// a label that takes the width of its text then keeps its right edge.
void ApplyLayout(QWidget& window, std::span<const ControlPlace> places);

/// Places one control at its designed rectangle inside its parent, mirrored as above. The
/// parent must have its size.
void PlaceControl(QWidget& control, const QRect& designed);

/// The width a label or radio button needs for its text; any other control's own width.
int TextWidth(const QWidget& control);

/// Sizes a label placed by ApplyLayout to its text, keeping the edge it was placed by.
void FitToText(QWidget& label);

/// The text as one line: each line or paragraph separator (LF, CR, CR LF, NEL, LS, PS, VT,
/// FF) becomes one space. For names, kept as typed but drawn where one line is designed.
QString OneLine(const QString& text);

/// Moves a top-level window's frame to its designed position, or as near it as fits on its
/// screen, and keeps it on the screen from then on (KeepOnScreen).
void MoveOnScreen(QWidget& window, QPoint designed);

/// Sets the colour a widget draws its text in.
void SetTextColour(QWidget& widget, const QColor& colour);

inline const QColor Navy{0x00, 0x00, 0x80};
inline const QColor Green{0x00, 0x80, 0x00};
inline const QColor Purple{0x80, 0x00, 0x80};
inline const QColor Teal{0x00, 0x80, 0x80};
inline const QColor Blue{0x00, 0x00, 0xFF};

/// Window flags of a fixed-size window with a close button and no maximise button.
inline constexpr Qt::WindowFlags FixedDialogFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace gridora
