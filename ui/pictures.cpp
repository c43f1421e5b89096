#include "pictures.h"

#include <QFile>
#include <QImage>
#include <QPointer>
#include <array>
#include <map>

namespace gridora {

namespace {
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
        QIcon i(":/assets/icon.xpm");
        i.addFile(":/assets/icon@2x.xpm");
        return i;
    }();
    return icon;
}

QIcon StandardPicture(const QStyle& style, QStyle::StandardPixmap which) {
    struct Known {
        QPointer<const QStyle> style; // null once that style is gone
        QString theme;
        QIcon icon;
    };
    static std::map<QStyle::StandardPixmap, Known> known;
    Known& k = known[which];
    const QString theme = QIcon::themeName();
    if (k.style != &style || k.theme != theme) {
        k = {&style, theme, style.standardIcon(which)};
    }
    return k.icon;
}

} // namespace gridora
