// Finding and reading the help file: where it is looked for, in which languages, and a read
// that no FIFO, device or oversized file can hold up.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace gridora {

/// Sets the name of the application's help file (a bare file name).
void SetHelpFile(const QString& name);
QString HelpFile();

/// Why a help file cannot be shown; None when it can.
enum class HelpFileProblem {
    None,
    NotFound,
    NotRegular,
    Unreadable,
    TooLarge,
    TooComplex,
    Unchecked, // could not be laid out first to tell whether it is too complex
};

/// A help file holds at most this many bytes; the shipped one holds about 6 KiB.
inline constexpr qint64 MaxHelpFileSize = qint64{32} * 1024;

struct HelpFileRead {
    HelpFileProblem problem = HelpFileProblem::None;
    QByteArray bytes;
    int error = 0; // errno when the file could not be read
};

/// Reads the file at path if it is a regular file of at most MaxHelpFileSize bytes. Never
/// blocks on a FIFO or a device and never reads more than the limit plus one byte.
HelpFileRead ReadHelpFile(const QString& path);

/// The page the viewer shows instead of the help file, saying why: the file's name, the
/// path of the copy that could not be shown, the errno of its read and why it could not be
/// checked.
QString HelpProblemMessage(HelpFileProblem problem, const QString& name, const QString& path,
                           int error, const QString& reason = {});

/// Folders searched for the help file, in order: beside the executable, ../share/gridora
/// beside it, then the data folder of the configured install prefix.
QStringList HelpSearchPath();

/// The help files to look for, in order: name with the language and then its base language
/// before the extension ("gridora.pt_BR.hlp", "gridora.pt.hlp"), then name itself.
QStringList LocalisedHelpFiles(const QString& name, const QString& language);

} // namespace gridora
