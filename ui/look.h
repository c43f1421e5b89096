// The application's look: the style, the palette and the faces the fixed layouts are drawn for.
#pragma once

#include <QPalette>

namespace gridora {

/// The classic palette of the fixed layouts, the same under every desktop theme.
QPalette ClassicPalette();

/// Gives the application its look: the Windows style (with right-to-left buttons' captions
/// beside their icons), the classic palette and the layout fonts. Call once, after the
/// application object exists and before any window is made.
void ApplyClassicLook();

} // namespace gridora
