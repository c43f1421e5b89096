// The pictures of the marks and buttons, loaded once from the resources.
#pragma once

#include "window_side.h"

#include <QIcon>
#include <QPixmap>
#include <QStyle>

namespace gridora {

/// Returns the picture with its bottom-left colour made transparent, with its double-size
/// rendering for high-density screens.
QIcon TransparentPicture(const QString& resourceBase);

/// Returns the picture of a board mark, decoded on first use; None gives an empty icon.
const QIcon& MarkPicture(Picture p);

/// The board drawing of the About box and the Settings dialog.
QPixmap AboutPicture();

/// The application's icon.
QIcon AppIcon();

/// Qt's standard picture for a dialog button (help, close, OK, cancel), decoded once.
QIcon StandardPicture(const QStyle& style, QStyle::StandardPixmap which);

} // namespace gridora
