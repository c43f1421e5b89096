// Choosing and loading the translations. Start-up pays only for what the user's language
// needs: nothing for English or C, one embedded file and Qt's own file otherwise.
#include "languages.h"

#include "fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace gridora {

namespace {
struct Installed {
    QTranslator program;
    QTranslator qt;
    QString language;
};

Installed& Current() {
    static Installed* installed = new Installed; // lives until the process ends
    return *installed;
}

bool IsCLocale(const QString& locale) {
    const QString base = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    return base == u"C" || base == u"POSIX";
}

bool IsEnglish(const QString& tag) {
    return tag == u"en" || tag.startsWith(u"en_");
}

// Set by the program, not left to Qt's guess from its own translations, which need not be
// installed.
void SetDirection(Qt::LayoutDirection direction) {
    if (QGuiApplication::layoutDirection() != direction) {
        QGuiApplication::setLayoutDirection(direction);
    }
}

// The one regional variant of tag's language that is shipped, when only one is and it is
// written in the same script (pt_BR serves pt_PT; zh_CN does not serve zh_TW).
QString OnlyVariant(const QString& tag, const QStringList& available) {
    const QString language = tag.section(u'_', 0, 0);
    QString found;
    for (const QString& a : available) {
        if (a.section(u'_', 0, 0) == language && a.contains(u'_')) {
            if (!found.isEmpty()) {
                return {};
            }
            found = a;
        }
    }
    if (found.isEmpty() || QLocale(tag).script() != QLocale(found).script()) {
        return {};
    }
    return found;
}
} // namespace

QString ChooseLanguage(const QStringList& preferred, const QString& messagesLocale,
                       const QStringList& available) {
    if (IsCLocale(messagesLocale)) {
        return {};
    }
    for (QString tag : preferred) {
        tag.replace(u'-', u'_');
        if (IsCLocale(tag)) {
            return {}; // written by the user: the program's own texts
        }
        // "pt_Latn_BR" is tried as "pt_Latn_BR", "pt_Latn", "pt".
        for (QString candidate = tag; !candidate.isEmpty();
             candidate = candidate.section(u'_', 0, -2)) {
            if (IsEnglish(candidate)) {
                return {}; // the program's own texts
            }
            if (available.contains(candidate)) {
                return candidate;
            }
            if (!candidate.contains(u'_')) {
                break;
            }
        }
        if (QString variant = OnlyVariant(tag, available); !variant.isEmpty()) {
            return variant;
        }
    }
    return {};
}

QString MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        QString value = qEnvironmentVariable(name);
        if (!value.isEmpty()) {
            return value;
        }
    }
    return QStringLiteral("C");
}

// The C library's order: LANGUAGE, a list, unless the messages locale is C; else the messages
// locale itself. Qt's own list is not used: it puts "C" after an unknown entry.
QStringList PreferredLanguages() {
    const QString messages = MessagesLocale();
    if (IsCLocale(messages)) {
        return {};
    }
    QStringList preferred = qEnvironmentVariable("LANGUAGE").split(u':', Qt::SkipEmptyParts);
    if (preferred.isEmpty()) {
        preferred << messages;
    }
    for (QString& entry : preferred) {
        entry = entry.section(u'.', 0, 0).section(u'@', 0, 0);
    }
    return preferred;
}

QStringList AvailableLanguages() {
    const QString prefix = QString::fromLatin1(TranslationsBase).section(u'/', -1);
    QStringList languages;
    const QDir dir(QString::fromLatin1(TranslationsBase).section(u'/', 0, -2));
    for (const QString& file : dir.entryList({prefix + QStringLiteral("*.qm")}, QDir::Files)) {
        languages << file.mid(prefix.size()).chopped(3);
    }
    return languages;
}

bool InstallTranslations(const QString& language) {
    RemoveTranslations();
    if (language.isEmpty()) {
        return false;
    }
    Installed& current = Current();
    if (!current.program.load(QString::fromLatin1(TranslationsBase) + language)) {
        return false;
    }
    QCoreApplication::installTranslator(&current.program);
    // Qt's own texts: the line edits' context menus and the like.
    if (current.qt.load(QStringLiteral("qtbase_") + language,
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&current.qt);
    }
    current.language = language;
    SetDirection(QLocale(language).textDirection());
    UseFacesForLanguage(language);
    return true;
}

QString SystemLanguage() {
    const QStringList preferred = PreferredLanguages();
    const QString messages = MessagesLocale();
    // The common case decides without looking at the embedded files.
    if (IsCLocale(messages) || preferred.isEmpty() || IsCLocale(preferred.front()) ||
        IsEnglish(QString(preferred.front()).replace(u'-', u'_').section(u'_', 0, 0))) {
        return {};
    }
    return ChooseLanguage(preferred, messages, AvailableLanguages());
}

QString InstallSystemTranslations() {
    const QString language = SystemLanguage();
    return InstallTranslations(language) ? language : QString();
}

QString CurrentLanguage() {
    return Current().language;
}

void RemoveTranslations() {
    Installed& current = Current();
    QCoreApplication::removeTranslator(&current.program);
    QCoreApplication::removeTranslator(&current.qt);
    if (!current.language.isEmpty()) {
        current.language.clear();
        SetDirection(Qt::LeftToRight);
        UseFacesForLanguage({});
    }
}

} // namespace gridora
