// Build-time tool: decodes the board and button pictures and writes them out as C++ arrays
// of ready pixels, so that the program draws them without decoding anything at start-up.
//   gridora_prerender OUT.cpp NAME=PICTURE... [--as-is NAME=PICTURE...]
// The pictures before --as-is get their bottom-left colour made transparent; those after it
// (Qt's own button pictures, read from Qt's resources) are taken as they are. NAME ending in
// "@2x" marks a double-size rendering.
#include <QFile>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdio>

namespace {

// As the program used to do when it loaded the picture: the bottom-left pixel's colour is
// the background and becomes transparent.
QImage Prepared(const QString& path, bool masked) {
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    if (image.isNull() || !masked) {
        return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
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
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

int main(int argc, char* argv[]) {
    // Reading pictures takes no application object, and a GUI one would look for its
    // runtime folder, which a build has none of, and say so in the build log. Qt's button
    // pictures are in Qt Widgets' resources, registered as the library loads: this reference
    // keeps the linker from dropping it.
    const QMetaObject* volatile widgets = &QWidget::staticMetaObject;
    static_cast<void>(widgets);
    if (argc < 3) {
        std::fprintf(stderr, "usage: gridora_prerender OUT.cpp NAME=PICTURE...\n");
        return 2;
    }
    QString out = QStringLiteral("// Written by gridora_prerender at build time.\n"
                                 "#include \"prerendered.h\"\n\n"
                                 "namespace gridora {\n\nnamespace {\n");
    QString table;
    bool masked = true;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QStringLiteral("--as-is")) {
            masked = false;
            continue;
        }
        const qsizetype eq = arg.indexOf('=');
        if (eq <= 0) {
            std::fprintf(stderr, "gridora_prerender: %s is not NAME=PICTURE\n", argv[i]);
            return 2;
        }
        QString name = arg.left(eq);
        const QImage image = Prepared(arg.mid(eq + 1), masked);
        if (image.isNull()) {
            std::fprintf(stderr, "gridora_prerender: cannot read %s\n", argv[i]);
            return 1;
        }
        const bool doubled = name.endsWith(QStringLiteral("@2x"));
        if (doubled) {
            name.chop(3);
        }
        const QString array = QStringLiteral("pixels%1").arg(i - 2);
        out += QStringLiteral("const std::uint32_t %1[] = {").arg(array);
        int written = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x, ++written) {
                out += (written % 8 == 0 ? QStringLiteral("\n    ") : QStringLiteral(" ")) +
                       QStringLiteral("0x%1,").arg(line[x], 8, 16, QLatin1Char('0'));
            }
        }
        out += QStringLiteral("\n};\n");
        table += QStringLiteral("    {\"%1\", %2, %3, %4, %5},\n")
                     .arg(name)
                     .arg(doubled ? 2 : 1)
                     .arg(image.width())
                     .arg(image.height())
                     .arg(array);
    }
    out += QStringLiteral("\nconst PrerenderedPicture table[] = {\n") + table +
           QStringLiteral("};\n} // namespace\n\n"
                          "std::span<const PrerenderedPicture> PrerenderedPictures() {\n"
                          "    return table;\n}\n\n} // namespace gridora\n");
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(out.toUtf8()) < 0) {
        std::fprintf(stderr, "gridora_prerender: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
