// The language the program speaks: chosen from the system locale, with the program's own
// translations and Qt's for its stock texts. English is built in and loads nothing.
#pragma once

#include <QString>
#include <QStringList>

namespace gridora {

/// Where the compiled translations are embedded: ":/i18n/gridora_<language>.qm".
inline constexpr char TranslationsBase[] = ":/i18n/gridora_";

/// Picks the language to load from the user's preferred languages (e.g. "de_AT", "pt-BR",
/// "C"), skipping those not shipped, trying each tag and then its language alone against the
/// available ones, then the language's one shipped regional variant (pt_BR for pt_PT) when
/// it writes the same script. Returns an empty string for English, for a C or POSIX entry,
/// for the C locale and when nothing matches: the texts then stay as written. As with
/// gettext, a C or POSIX messages locale overrides the preference list.
QString ChooseLanguage(const QStringList& preferred, const QString& messagesLocale,
                       const QStringList& available);

/// The messages locale, read as the C library does: LC_ALL, then LC_MESSAGES, then LANG.
QString MessagesLocale();

/// The user's preferred languages as gettext reads them: none under a C or POSIX messages
/// locale, else the entries of LANGUAGE, else the messages locale; each without its codeset
/// and modifier ("de_DE.UTF-8" gives "de_DE").
QStringList PreferredLanguages();

/// The languages whose translations the program carries, e.g. "de", "pt_BR".
QStringList AvailableLanguages();

/// Loads and installs the translations for language (the program's and Qt's own); an empty
/// language installs nothing. Returns whether the program's translation was found.
bool InstallTranslations(const QString& language);

/// The language chosen from the system locale, empty for English; nothing is loaded.
QString SystemLanguage();

/// Chooses the language from the system locale and installs it. Returns the language.
QString InstallSystemTranslations();

/// The language installed last, empty for English.
QString CurrentLanguage();

/// Removes the installed translations again (tests switch between languages).
void RemoveTranslations();

} // namespace gridora
