// Typefaces for the fixed pixel layout.
#pragma once

#include <QFont>

namespace gridora {

/// Registers the free look-alikes of the layout's faces when the system has them.
void RegisterLayoutFonts();

/// Makes the layout fonts carry the script of language (e.g. "ja"): for a language whose
/// script the layout's faces lack, the first installed face of those its desktops bring
/// becomes every layout font's face; for any other, or when none is installed, the layout's
/// own faces stay, and fontconfig's fallback shows what it can.
void UseFacesForLanguage(const QString& language);

/// Returns the face that stands for the named one on this screen: the bitmap-only
/// "MS Sans Serif" gives way to the scalable "Tahoma" at a device pixel ratio above 1.
QString ScreenFace(const char* face);

/// Returns the face at the given pixel height, falling back to the system's sans serif.
QFont LayoutFont(const char* face, int pixelSize, bool bold = false, bool italic = false,
                 bool underline = false);

} // namespace gridora
