#include "pictures.h"

#include "prerendered.h"

#include <QImage>
#include <array>
#include <map>

namespace gridora {

namespace {
// Pictures made at build time are only copied: no file, no decoding.
const PrerenderedPicture* FindPrerendered(const QString& name, int ratio) {
    for (const PrerenderedPicture& p : PrerenderedPictures()) {
        if (p.ratio == ratio && name == QLatin1String(p.name)) {
            return &p;
        }
    }
    return nullptr;
}

QPixmap PixmapOf(const PrerenderedPicture& p) {
    const QImage image(reinterpret_cast<const uchar*>(p.pixels), p.width, p.height,
                       qsizetype{p.width} * 4, QImage::Format_ARGB32_Premultiplied);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(p.ratio);
    return pixmap;
}

} // namespace

QIcon TransparentPicture(const QString& resourceBase) {
    QIcon icon;
    const QString name = resourceBase.section(QLatin1Char('/'), -1);
    for (int ratio : {1, 2}) {
        if (const PrerenderedPicture* p = FindPrerendered(name, ratio)) {
            icon.addPixmap(PixmapOf(*p));
        }
    }
    Q_ASSERT_X(!icon.isNull(), "TransparentPicture", qPrintable(name));
    return icon;
}

const QIcon& MarkPicture(Picture p) {
    static const std::array<QIcon, 5> icons{
        QIcon(),
        TransparentPicture(":/assets/cross"),
        TransparentPicture(":/assets/zero"),
        TransparentPicture(":/assets/redcross"),
        TransparentPicture(":/assets/redzero"),
    };
    return icons[static_cast<std::size_t>(p)];
}

QPixmap AboutPicture() {
    static const QPixmap picture(":/assets/about.xpm");
    return picture;
}

QIcon AppIcon() {
    // Decoded once, though both the application and the main window ask for it.
    static const QIcon icon = [] {
        QIcon i;
        for (const PrerenderedPicture& p : PrerenderedPictures()) {
            if (QLatin1String(p.name).startsWith(QLatin1String("icon-"))) {
                i.addPixmap(PixmapOf(p));
            }
        }
        return i;
    }();
    return icon;
}

QIcon StandardPicture(const QStyle& style, QStyle::StandardPixmap which) {
    // Qt's own button pictures, taken straight from its resources: asking the style first
    // searches the desktop's icon theme, which costs more start-up time than the whole window
    // and would trade these pictures for the theme's.
    const char* name = nullptr;
    switch (which) {
    case QStyle::SP_DialogHelpButton:
        name = "help";
        break;
    case QStyle::SP_DialogCloseButton:
        name = "close";
        break;
    case QStyle::SP_DialogOkButton:
        name = "ok";
        break;
    case QStyle::SP_DialogCancelButton:
        name = "cancel";
        break;
    default:
        return style.standardIcon(which);
    }
    static std::map<QStyle::StandardPixmap, QIcon> known;
    QIcon& icon = known[which];
    if (icon.isNull()) {
        for (int size : {16, 32}) { // the button size, and twice that for HiDPI
            const QString file =
                QStringLiteral("standardbutton-%1-%2").arg(QLatin1String(name)).arg(size);
            if (const PrerenderedPicture* p = FindPrerendered(file, 1)) {
                icon.addPixmap(PixmapOf(*p));
            }
        }
        if (icon.isNull()) {
            icon = style.standardIcon(which);
        }
    }
    return icon;
}

} // namespace gridora
