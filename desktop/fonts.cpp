// The windows are laid out to the pixel for two faces, "MS Sans Serif" and "Tahoma"; Debian's
// fonts-wine ships metric-compatible free versions of both, which keep the texts inside the
// fixed layout. Without them the system's sans serif stands in.
//
// That MS Sans Serif has bitmaps only, drawn for one pixel size: on a screen of more than one
// device pixel a logical pixel, Qt spreads the small bitmaps over the larger advances and the
// text comes out letter-spaced. There the scalable Tahoma, of close metrics, takes its place;
// both are registered anyway, so this costs nothing at start-up.
//
// fontconfig marks that bitmap face as not antialiased, so Qt draws it from one-bit glyphs;
// Qt 6.4 blits those into a 16-bit colour window (VNC, virtual machines) with half the
// image's row stride: each glyph comes out squashed, its odd rows half a window aside, where
// they show as ghost words in other controls. Marked antialiased, the same bitmaps become
// masks of full or no coverage, drawn the way every scalable face is: the very pixels of
// the one-bit path at any depth, and right at 16 bits too.
//
// Neither face has Chinese or Japanese glyphs. For those languages a face of the script takes
// their place in every layout font, with its own metrics, so that its taller glyphs keep
// inside the lines; it is looked up only when such a language is chosen. Those scripts, like
// Arabic and Hebrew, have no italics: their texts stand upright where the design slants.
#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <fontconfig/fontconfig.h>
#include <initializer_list>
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

QString& CurrentScriptFace() {
    static QString face;
    return face;
}

bool& Upright() {
    static bool upright = false;
    return upright;
}

struct ScriptFaces {
    const char* language;
    std::initializer_list<const char*> faces; // best first; none: the layout's faces have it
};

// What Debian's desktops for each language install: Noto CJK, else the language's own.
const ScriptFaces ScriptFonts[] = {
    {"ar", {}},
    {"he", {}},
    {"ja", {"Noto Sans CJK JP", "IPAPGothic", "VL PGothic", "WenQuanYi Micro Hei"}},
    {"zh_CN", {"Noto Sans CJK SC", "WenQuanYi Micro Hei", "WenQuanYi Zen Hei"}},
};

QFont MakeLayoutFont(const QString& family, int pixelSize, bool bold, bool italic, bool underline) {
    QFont f;
    if (Upright()) {
        italic = false;
    }
    if (!CurrentScriptFace().isEmpty()) {
        f.setFamily(CurrentScriptFace());
    } else if (RegisteredFamilies().contains(family)) {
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
    static const char BitmapsAsMasks[] =
        R"(<?xml version="1.0"?><!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">)"
        R"(<fontconfig><match target="font"><test name="family"><string>MS Sans Serif</string>)"
        R"(</test><edit name="antialias" mode="assign"><bool>true</bool></edit></match>)"
        R"(</fontconfig>)";
    FcConfigParseAndLoadFromMemory(FcConfigGetCurrent(),
                                   reinterpret_cast<const FcChar8*>(BitmapsAsMasks), FcTrue);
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

void UseFacesForLanguage(const QString& language) {
    CurrentScriptFace().clear();
    Upright() = false;
    for (const ScriptFaces& script : ScriptFonts) {
        if (language != QLatin1String(script.language)) {
            continue;
        }
        Upright() = true;
        // Only installed ones: a missing family sends Qt through every family's aliases,
        // which it may log as a fault of the program's.
        const QStringList installed = QFontDatabase::families();
        for (const char* face : script.faces) {
            if (installed.contains(QLatin1String(face))) {
                CurrentScriptFace() = QString::fromLatin1(face);
                return;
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
    QString screenFace = ScreenFace(face);
    if (Upright() && screenFace == QLatin1String("MS Sans Serif")) {
        // Its bitmaps have no Arabic or Hebrew: Tahoma, of close metrics, has Arabic.
        screenFace = QStringLiteral("Tahoma");
    }
    using Key = std::tuple<QString, QString, int, bool, bool, bool>;
    static std::map<Key, QFont> made;
    const Key key{screenFace, CurrentScriptFace(),  pixelSize,
                  bold,       italic && !Upright(), underline};
    auto it = made.find(key);
    if (it == made.end()) {
        QFont f = MakeLayoutFont(screenFace, pixelSize, bold, italic, underline);
        if (screenFace != QLatin1String(face) && !Upright()) {
            // Tahoma's letters run about a fifth of a pixel wider than MS Sans Serif's: set
            // that much closer, the texts keep inside the controls sized for MS Sans Serif.
            f.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
        }
        it = made.emplace(key, f).first;
    }
    return it->second;
}

} // namespace gridora
