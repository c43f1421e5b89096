// The windows are laid out to the pixel for two faces, "MS Sans Serif" and "Tahoma"; Debian's
// fonts-wine ships metric-compatible free versions of both, which keep the texts inside the
// fixed layout. Without them the system's sans serif stands in.
#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>
#include <map>
#include <string>
#include <tuple>

namespace gridora {

namespace {
// The families the files below brought in: a face among them needs no stand-ins, and
// naming none saves Qt looking them up for every size.
QStringList& RegisteredFamilies() {
    static QStringList families;
    return families;
}

QFont MakeLayoutFont(const char* face, int pixelSize, bool bold, bool italic, bool underline) {
    QFont f;
    const QString family = QString::fromLatin1(face);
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

QFont LayoutFont(const char* face, int pixelSize, bool bold, bool italic, bool underline) {
    // One font object per face, size and style, shared by every control that uses it, so
    // that each is matched and loaded once.
    using Key = std::tuple<std::string, int, bool, bool, bool>;
    static std::map<Key, QFont> made;
    const Key key{face, pixelSize, bold, italic, underline};
    auto it = made.find(key);
    if (it == made.end()) {
        it = made.emplace(key, MakeLayoutFont(face, pixelSize, bold, italic, underline)).first;
    }
    return it->second;
}

} // namespace gridora
