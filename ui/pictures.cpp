#include "pictures.h"

#include "prerendered.h"

#include <QFile>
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

QPixmap MaskedPixmap(const QString& path, qreal ratio) {
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull()) {
        return {};
    }
    const QRgb background = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == background) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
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
    if (!icon.isNull()) {
        return icon;
    }
    icon.addPixmap(MaskedPixmap(resourceBase + ".xpm", 1.0));
    const QString doubled = resourceBase + "@2x.xpm";
    if (QFile::exists(doubled)) {
        icon.addPixmap(MaskedPixmap(doubled, 2.0));
    }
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
                continue;
            }
            const QString path =
                QStringLiteral(":/qt-project.org/styles/commonstyle/images/%1.png").arg(file);
            if (QFile::exists(path)) {
                icon.addFile(path, QSize(size, size));
            }
        }
        if (icon.isNull()) {
            icon = style.standardIcon(which);
        }
    }
    return icon;
}

} // namespace gridora
