// Finding the help file and reading it without letting the file hold up the window.
#include "help_file.h"

#include "help_config.h"
#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace gridora {

namespace {
// Made on first use and handed out by reference, so SetHelpFile and HelpFile share one string; it
// is empty until SetHelpFile is called.
QString& HelpFileName() {
    static QString name;
    return name;
}
} // namespace

void SetHelpFile(const QString& name) {
    HelpFileName() = name;
}

QString HelpFile() {
    return HelpFileName();
}

// ../share/gridora beside the executable finds the help file of an install under any prefix,
// a staging folder included; the compiled-in data folder comes last. A folder that is not
// there, or not known, is left out rather than searched as the current folder.
QStringList HelpSearchPath() {
    QStringList path;
    for (const QString& dir : {ProgramRelativeFolder(""), ProgramRelativeFolder("../share/gridora"),
                               QDir(QString::fromUtf8(config::DataDir)).filePath("gridora")}) {
        // The comparison is of text alone: when the configured data folder is spelled just like
        // ../share/gridora beside the executable, it is listed once, at its earlier place.
        if (QDir::isAbsolutePath(dir) && !path.contains(dir)) {
            path << dir;
        }
    }
    return path;
}

QStringList LocalisedHelpFiles(const QString& name, const QString& language) {
    QStringList names;
    const qsizetype dot = name.lastIndexOf(u'.');
    // Without a dot (-1), or with only a leading one (0), there is no extension to put a language
    // before, and only the plain name is returned.
    if (dot > 0) {
        // Each round drops the part after the last underscore, so "sr_Latn_RS" is followed by
        // "sr_Latn" and then "sr", the most specific first.
        for (QString lang = language; !lang.isEmpty(); lang = lang.section(u'_', 0, -2)) {
            names << name.left(dot + 1) + lang + name.mid(dot);
            if (!lang.contains(u'_')) {
                break;
            }
        }
    }
    // Comes last as the fallback for every language, so the list is never empty, even when the
    // language is.
    names << name;
    return names;
}

// Every failure returns through one of the two lambdas with bytes still empty, since they are
// filled only at the very end. An empty regular file is no failure: it gives None and no bytes.
HelpFileRead ReadHelpFile(const QString& path) {
    HelpFileRead result;
    const auto fail = [&result](HelpFileProblem problem, int error = 0) {
        result.problem = problem;
        result.error = error;
        return result;
    };
    const auto failWithErrno = [&fail] {
        // Saved before anything else runs, as a later library call may overwrite errno.
        const int error = errno;
        // ENOTDIR means that a part of the path which should be a folder is something else, so the
        // file is as absent as with ENOENT.
        return fail(error == ENOENT || error == ENOTDIR ? HelpFileProblem::NotFound
                                                        : HelpFileProblem::Unreadable,
                    error);
    };
    const QByteArray name = QFile::encodeName(path);
    // Looked at before opening: opening a device can have effects of its own.
    struct stat st {};
    if (::stat(name.constData(), &st) != 0) {
        return failWithErrno();
    }
    if (!S_ISREG(st.st_mode)) {
        return fail(HelpFileProblem::NotRegular);
    }
    // Spares opening a file already known to be too large; the count of bytes really read decides
    // in the end.
    if (st.st_size > MaxHelpFileSize) {
        return fail(HelpFileProblem::TooLarge);
    }
    // Non-blocking, and looked at again once open: something else may have taken the name.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return failWithErrno();
    }
    // Closes the descriptor on every return below. The result is built before the guard runs, so
    // close cannot disturb the errno that failWithErrno reads.
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    // Asks about the open descriptor, not the name, so the answer holds for the very file that is
    // read below.
    if (::fstat(fd, &st) != 0) {
        return failWithErrno();
    }
    if (!S_ISREG(st.st_mode)) {
        return fail(HelpFileProblem::NotRegular);
    }
    // One byte more than the limit tells a file that grew since stat.
    QByteArray bytes(MaxHelpFileSize + 1, Qt::Uninitialized);
    qsizetype got = 0;
    // A read may return less than asked for, so this goes on until the end of the file or a full
    // buffer.
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
        // A signal interrupted the read before any byte came; nothing is lost by asking again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            return failWithErrno();
        }
        if (n == 0) {
            break;
        }
        got += n;
    }
    // With a limit of 32768 the buffer holds 32769 bytes: a file of exactly 32768 passes, and one
    // byte more fills the buffer and is refused.
    if (got > MaxHelpFileSize) {
        return fail(HelpFileProblem::TooLarge);
    }
    // Cuts off the tail of the buffer that was never written, which holds uninitialized bytes.
    bytes.truncate(got);
    result.bytes = std::move(bytes);
    return result;
}

QString HelpProblemMessage(HelpFileProblem problem, const QString& name, const QString& path,
                           int error, const QString& reason) {
    // The page is HTML, so names, paths and reasons are escaped before they go in; a "<" or "&" in
    // a file name would otherwise be read as markup.
    const QString file = path.toHtmlEscaped();
    QString why;
    switch (problem) {
    case HelpFileProblem::None:
        break;
    case HelpFileProblem::NotFound:
        // Gives the bare name rather than the path, since no single copy was found to point at.
        why =
            QCoreApplication::translate("HelpViewer", "The help file <b>%1</b> could not be found.")
                .arg(name.toHtmlEscaped());
        // HelpSearchPath leaves out folders it cannot make absolute, so the list shown here is
        // what was really searched.
        if (!ProgramFolderKnown()) {
            why += u' ' + QCoreApplication::translate("HelpViewer",
                                                      "The program cannot tell which folder it "
                                                      "was started from, and looked for the help "
                                                      "only in <b>%1</b>.")
                              .arg(HelpSearchPath().join(QStringLiteral(", ")).toHtmlEscaped());
        }
        break;
    case HelpFileProblem::NotRegular:
        why = QCoreApplication::translate("HelpViewer",
                                          "The help file <b>%1</b> is not a regular file.")
                  .arg(file);
        break;
    case HelpFileProblem::Unreadable:
        // The error is the errno kept by ReadHelpFile. Both values go in with one call, so a "%2"
        // within the path is not taken for the place of the reason.
        why = QCoreApplication::translate("HelpViewer",
                                          "The help file <b>%1</b> could not be read: %2.")
                  .arg(file, QString::fromLocal8Bit(std::strerror(error)).toHtmlEscaped());
        break;
    case HelpFileProblem::TooLarge:
        why = QCoreApplication::translate("HelpViewer",
                                          "The help file <b>%1</b> is too large: a help "
                                          "file holds at most %2 KiB.")
                  .arg(file)
                  .arg(MaxHelpFileSize / 1024);
        break;
    case HelpFileProblem::Unchecked:
        why = QCoreApplication::translate("HelpViewer",
                                          "The help file <b>%1</b> could not be checked before "
                                          "it is shown: %2.")
                  .arg(file, reason.toHtmlEscaped());
        break;
    case HelpFileProblem::TooComplex:
        why = QCoreApplication::translate("HelpViewer",
                                          "The help file <b>%1</b> is too complex to show: its "
                                          "markup is nested too deeply or holds too much to lay "
                                          "out at once.")
                  .arg(file);
        break;
    }
    // Heading and reason are also filled in together, so a percent sign in either stays plain
    // text. For None the paragraph is empty.
    return QStringLiteral("<h2>%1</h2><p>%2</p>")
        .arg(QCoreApplication::translate("HelpViewer", "Help is not available"), why);
}

} // namespace gridora
