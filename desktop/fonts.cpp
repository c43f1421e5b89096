// The windows are laid out to the pixel for two faces, "MS Sans Serif" and "Tahoma"; Debian's
// fonts-wine ships metric-compatible free versions of both, which keep the texts inside the
// fixed layout. Without them the system's sans serif stands in.
//
// That MS Sans Serif has bitmaps only, drawn for one pixel size: on a screen of more than one
// device pixel a logical pixel, Qt spreads the small bitmaps over the larger advances and the
// text comes out letter-spaced. There the scalable Tahoma, of close metrics, takes its place;
// both are registered anyway, so this costs nothing at start-up.
#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <map>
#include <tuple>

namespace gridora {

namespace {
// The families the files below brought in: a face among them needs no stand-ins, and
// naming none saves Qt looking them up for every size.
QStringList& RegisteredFamilies() {
    static QStringList families;
    return families;
}

QFont MakeLayoutFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline) {
    QFont f;
    if (RegisteredFamilies().contains(family)) {
        f.setFamily(family);
    } else {
        f.setFamilies({family, QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    }
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    return f;
}
} // namespace

void RegisterLayoutFonts() {
    static const char* const files[] = {
        "/usr/share/wine/fonts/tahoma.ttf",
        "/usr/share/wine/fonts/tahomabd.ttf",
        "/usr/share/wine/fonts/ms_sans_serif.ttf",
    };
    for (const char* path : files) {
        if (QFile::exists(QString::fromLatin1(path))) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(path));
            if (id >= 0) {
                RegisteredFamilies() += QFontDatabase::applicationFontFamilies(id);
            }
        }
    }
}

QString ScreenFace(const char* face) {
    QString name = QString::fromLatin1(face);
    if (name == QLatin1String("MS Sans Serif") && qGuiApp != nullptr &&
        qGuiApp->devicePixelRatio() > 1.0) {
        return QStringLiteral("Tahoma");
    }
    return name;
}

QFont LayoutFont(const char* face, int pixelSize, bool bold, bool italic, bool underline) {
    // One font object per face, size and style, shared by every control that uses it, so
    // that each is matched and loaded once.
    const QString screenFace = ScreenFace(face);
    using Key = std::tuple<QString, int, bool, bool, bool>;
    static std::map<Key, QFont> made;
    const Key key{screenFace, pixelSize, bold, italic, underline};
    auto it = made.find(key);
    if (it == made.end()) {
        QFont f = MakeLayoutFont(screenFace, pixelSize, bold, italic, underline);
        if (screenFace != QLatin1String(face)) {
            // Tahoma's letters run about a fifth of a pixel wider than MS Sans Serif's: set
            // that much closer, the texts keep inside the controls sized for MS Sans Serif.
            f.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
        }
        it = made.emplace(key, f).first;
    }
    return it->second;
}

} // namespace gridora
