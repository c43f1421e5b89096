// The help document laid out in a process of its own, judged there by what it costs, and the
// browser both that process and the viewer show it in.
#include "help_layout.h"

#include "descriptors.h"
#include "help_config.h"
#include "program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLoggingCategory>
#include <QProcess>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <memory>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

namespace gridora {

namespace {
// Quiet unless asked for, e.g. QT_LOGGING_RULES="gridora.help.info=true".
Q_LOGGING_CATEGORY(lcLayout, "gridora.help", QtWarningMsg)

// A document taller or wider than this is not one anyone scrolls through (margins of 1e8 px
// overflow the toolkit's coordinates).
constexpr double MaxLaidOutSize = 1'000'000;
} // namespace

namespace {
// A name no resource has: a picture renamed to it is the missing-picture sign.
const QString NoPicture = QStringLiteral("qrc:/gridora/help/no-picture");

// The program's resource a name stands for, or empty when it stands for anything else.
QString OwnResource(const QUrl& name) {
    if (name.scheme() == QLatin1String("qrc")) {
        return u':' + name.path();
    }
    const QString path = name.path();
    return name.scheme().isEmpty() && path.startsWith(QLatin1String(":/")) ? path : QString();
}

// Never empty: given no picture, the toolkit would open the picture's name as a file itself.
QImage MissingPicture() {
    static const QImage sign = [] {
        QImage toolkits(QStringLiteral(":/qt-project.org/styles/commonstyle/images/file-16.png"));
        if (toolkits.isNull()) {
            toolkits = QImage(16, 16, QImage::Format_ARGB32_Premultiplied);
            toolkits.fill(Qt::transparent);
        }
        return toolkits;
    }();
    return sign;
}
} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
}

// Only the document itself is read from outside: a picture or style sheet it names could be a
// FIFO, a device, the game's own standard input or a file changed since the check. Empty data,
// not no data: given none, the document would read the file itself.
QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    const QString own = OwnResource(name);
    if (type == QTextDocument::ImageResource) {
        QImage picture;
        if (!own.isEmpty()) {
            picture.load(own);
        }
        return picture.isNull() ? MissingPicture() : picture;
    }
    QFile resource(own);
    if (!own.isEmpty() && resource.open(QIODevice::ReadOnly)) {
        return resource.readAll();
    }
    return QByteArray();
}

void SetHelpDocument(QTextBrowser& browser, const QString& html) {
    browser.setHtml(html);
    // The toolkit looks for a picture on disk by its name besides asking the browser (as
    // name@2x on a screen of a higher pixel ratio, and whenever the answer is no picture).
    struct Renamed {
        int from;
        int to;
        QTextImageFormat format;
    };
    std::vector<Renamed> renamed;
    QTextDocument& document = *browser.document();
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextImageFormat picture = fragment.charFormat().toImageFormat();
            if (picture.isValid() && OwnResource(QUrl(picture.name())).isEmpty()) {
                picture.setName(NoPicture);
                renamed.push_back(
                    {fragment.position(), fragment.position() + fragment.length(), picture});
            }
        }
    }
    QTextCursor cursor(&document);
    for (const Renamed& r : renamed) {
        cursor.setPosition(r.from);
        cursor.setPosition(r.to, QTextCursor::KeepAnchor);
        cursor.setCharFormat(r.format);
    }
}

// Beside the executable in the build tree, ../libexec/gridora beside it in an install under any
// prefix, then the configured folder; never the current folder.
QString HelpCheckProgram() {
    for (const QString& dir :
         {ProgramRelativeFolder(""), ProgramRelativeFolder("../libexec/gridora"),
          QString::fromUtf8(config::HelpCheckDir)}) {
        if (!QDir::isAbsolutePath(dir)) {
            continue;
        }
        const QFileInfo program(QDir(dir).filePath(QStringLiteral("gridora-help-check")));
        if (program.isFile() && program.isExecutable()) {
            return program.absoluteFilePath();
        }
    }
    return {};
}

QString HelpCheckFailure(const HelpCheckVerdict& verdict) {
    switch (verdict.result) {
    case HelpCheckResult::Fits:
    case HelpCheckResult::TooComplex:
        break;
    case HelpCheckResult::CheckerMissing:
        return QCoreApplication::translate("HelpViewer",
                                           "the program that checks help files, "
                                           "gridora-help-check, is not installed or cannot be run");
    case HelpCheckResult::NoResources:
        return QCoreApplication::translate("HelpViewer",
                                           "the system had no resources left to start the "
                                           "program that checks help files (%1)")
            .arg(verdict.detail);
    case HelpCheckResult::CheckerEnded:
        return QCoreApplication::translate("HelpViewer",
                                           "the program that checks help files ended without an "
                                           "answer (%1)")
            .arg(verdict.detail);
    case HelpCheckResult::NoAnswer:
        return QCoreApplication::translate("HelpViewer",
                                           "the program that checks help files did not answer "
                                           "within %1 seconds")
            .arg(HelpCheckDeadlineMs / 1000);
    }
    return {};
}

namespace {
// The answer later, on the window's thread: never from inside CheckHelpLayout.
void AnswerLater(QObject* context, std::function<void(const HelpCheckVerdict&)> done,
                 const HelpCheckVerdict& verdict) {
    auto* later = new QTimer(context);
    later->setSingleShot(true);
    QObject::connect(later, &QTimer::timeout, later, [later, done = std::move(done), verdict] {
        later->deleteLater();
        done(verdict);
    });
    later->start(0);
}

// The verdict of a checker that ended: the budget runs out as exit code 3, an answer is
// "WIDTH HEIGHT MILLISECONDS".
HelpCheckVerdict VerdictOfEnded(QProcess& process, int code, QProcess::ExitStatus status) {
    if (status != QProcess::NormalExit) {
        // The exit code of a process ended by a signal is the signal.
        return {
            HelpCheckResult::CheckerEnded,
            QStringLiteral("signal %1, %2").arg(code).arg(QString::fromLocal8Bit(strsignal(code)))};
    }
    if (code == HelpCheckOverBudget) {
        qCInfo(lcLayout, "Help layout check: over budget");
        return {HelpCheckResult::TooComplex, {}};
    }
    const QList<QByteArray> answer = process.readAllStandardOutput().trimmed().split(' ');
    if (code != 0 || answer.size() != 3) {
        return {HelpCheckResult::CheckerEnded, QStringLiteral("exit code %1").arg(code)};
    }
    const double w = answer[0].toDouble();
    const double h = answer[1].toDouble();
    qCInfo(lcLayout, "Help layout check: exit %d, %g x %g px, %s ms", code, w, h,
           answer[2].constData());
    const bool fits = w >= 0 && h >= 0 && w <= MaxLaidOutSize && h <= MaxLaidOutSize;
    return {fits ? HelpCheckResult::Fits : HelpCheckResult::TooComplex, {}};
}

// In the checker, before it runs: it ends with the game, however the game ends, and stands in
// a process group of its own.
void EndWithParent(pid_t parent) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() != parent) {
        ::_exit(127); // the game ended already
    }
    ::setpgid(0, 0);
}
} // namespace

void CheckHelpLayout(const QByteArray& html, QSize size, const QString& style, const QFont& font,
                     QObject* context, std::function<void(const HelpCheckVerdict&)> done) {
    const QString program = HelpCheckProgram();
    if (program.isEmpty()) {
        qCWarning(lcLayout, "gridora-help-check is not installed: only the shipped help is shown");
        AnswerLater(context, std::move(done), {HelpCheckResult::CheckerMissing, {}});
        return;
    }
    // Short of descriptors, the checker's pipes could not all be made, and the X connection,
    // which takes one for each picture the server hands over, could be left none.
    if (FreeDescriptors(HelpCheckDescriptors) < HelpCheckDescriptors) {
        qCInfo(lcLayout, "Help layout check not started: too few file descriptors");
        AnswerLater(context, std::move(done),
                    {HelpCheckResult::NoResources, QString::fromLocal8Bit(std::strerror(EMFILE))});
        return;
    }
    auto* process = new QProcess(context);
    // Answers once, and ends the process.
    auto answer = [process, done = std::move(done),
                   answered = false](const HelpCheckVerdict& verdict) mutable {
        if (answered) {
            return;
        }
        answered = true;
        process->disconnect();
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000); // killed: ends at once, stopped or not
        }
        process->deleteLater();
        done(verdict);
    };
    auto shared = std::make_shared<decltype(answer)>(std::move(answer));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    process->setProcessEnvironment(env);
    process->setStandardErrorFile(QProcess::nullDevice()); // the toolkit's chatter there
    const pid_t game = ::getpid();
    process->setChildProcessModifier([game] { EndWithParent(game); });
    QObject::connect(process, &QProcess::finished, process,
                     [process, shared](int code, QProcess::ExitStatus status) {
                         (*shared)(VerdictOfEnded(*process, code, status));
                     });
    // Queued: a process that cannot be started says so from inside start().
    QObject::connect(
        process, &QProcess::errorOccurred, process,
        [process, shared, program](QProcess::ProcessError error) {
            if (error != QProcess::FailedToStart) {
                return;
            }
            const QFileInfo checker(program);
            qCInfo(lcLayout, "Help layout check not started: %s",
                   qUtf8Printable(process->errorString()));
            (*shared)({checker.isFile() && checker.isExecutable() ? HelpCheckResult::NoResources
                                                                  : HelpCheckResult::CheckerMissing,
                       process->errorString()});
        },
        Qt::QueuedConnection);
    auto* deadline = new QTimer(process);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, process, [shared] {
        (*shared)({HelpCheckResult::NoAnswer, {}});
    });
    deadline->start(HelpCheckDeadlineMs);
    process->start(program, {QString::number(size.width()), QString::number(size.height()), style,
                             font.toString(), QString::number(HelpLayoutBudgetMs)});
    process->write(html);
    process->closeWriteChannel();
}

} // namespace gridora
