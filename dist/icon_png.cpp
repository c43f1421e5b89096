// Build-time helper: makes one of the icon's PNG sizes, from the XPM pictures where one is drawn
// for that size and from the SVG drawing otherwise, so the repository holds no binary pictures.
// Fails when an XPM picture is not the size asked for.
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s INPUT.xpm|INPUT.svg OUTPUT.png SIZE\n", argv[0]);
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const int size = QString::fromLatin1(argv[3]).toInt();
    QImage image;
    if (input.endsWith(QLatin1String(".svg"))) {
        QSvgRenderer svg(input);
        if (!svg.isValid() || size <= 0) {
            std::fprintf(stderr, "%s: cannot render %s at %s pixels\n", argv[0], argv[1], argv[3]);
            return 1;
        }
        image = QImage(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
    } else {
        image = QImage(input);
        if (image.isNull()) {
            std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
            return 1;
        }
        if (image.width() != size || image.height() != size) {
            std::fprintf(stderr, "%s: %s is %dx%d, not %dx%d\n", argv[0], argv[1], image.width(),
                         image.height(), size, size);
            return 1;
        }
    }
    if (!image.convertToFormat(QImage::Format_ARGB32)
             .save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
