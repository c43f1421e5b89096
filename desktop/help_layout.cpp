// The help document laid out in a process of its own, judged there by what it costs, and the
// browser both that process and the viewer show it in.
#include "help_layout.h"

#include "gridora_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QLoggingCategory>
#include <QProcess>
#include <QTimer>
#include <memory>

namespace gridora {

namespace {
// Quiet unless asked for, e.g. QT_LOGGING_RULES="gridora.help.info=true".
Q_LOGGING_CATEGORY(lcLayout, "gridora.help", QtWarningMsg)

// Laid out in a process of its own, the document is judged by what it costs there; a process
// that is still at it after this much time, whatever the machine's load, is stopped.
constexpr int CheckDeadlineMs = 20'000;
// A document taller or wider than this is not one anyone scrolls through (margins of 1e8 px
// overflow the toolkit's coordinates).
constexpr double MaxLaidOutSize = 1'000'000;
} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
}

// Only the document itself is read: an image or style sheet it names could be a FIFO or a
// device, and the help needs none. Empty data, not no data: given none, the document would
// read the file itself.
QVariant HelpBrowser::loadResource(int, const QUrl&) {
    return QByteArray();
}

// Beside the executable in the build tree, ../libexec/gridora beside it in an install under any
// prefix, then the configured folder.
QString HelpCheckProgram() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    for (const QString& dir : {exeDir, exeDir + QStringLiteral("/../libexec/gridora"),
                               QString::fromUtf8(config::HelpCheckDir)}) {
        const QFileInfo program(QDir(dir).filePath(QStringLiteral("gridora-help-check")));
        if (program.isFile() && program.isExecutable()) {
            return program.absoluteFilePath();
        }
    }
    return {};
}

void CheckHelpLayout(const QByteArray& html, QSize size, const QString& style, const QFont& font,
                     QObject* context, std::function<void(bool fits)> done) {
    const QString program = HelpCheckProgram();
    if (program.isEmpty()) {
        qCWarning(lcLayout, "gridora-help-check is not installed: only the shipped help is shown");
        auto* later = new QTimer(context);
        later->setSingleShot(true);
        QObject::connect(later, &QTimer::timeout, later, [later, done = std::move(done)] {
            later->deleteLater();
            done(false);
        });
        later->start(0);
        return;
    }
    auto* process = new QProcess(context);
    // Answers once, on the window's thread, and never from inside this call.
    auto answer = [process, done = std::move(done), answered = false](bool fits) mutable {
        if (answered) {
            return;
        }
        answered = true;
        process->disconnect();
        if (process->state() != QProcess::NotRunning) {
            process->kill();
            process->waitForFinished(1000); // killed: ends at once
        }
        process->deleteLater();
        done(fits);
    };
    auto shared = std::make_shared<decltype(answer)>(std::move(answer));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_QPA_PLATFORMTHEME"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    process->setProcessEnvironment(env);
    process->setStandardErrorFile(QProcess::nullDevice()); // the toolkit's chatter there
    QObject::connect(process, &QProcess::finished, process,
                     [process, shared](int code, QProcess::ExitStatus status) {
                         // "WIDTH HEIGHT MILLISECONDS"
                         const QList<QByteArray> answer =
                             process->readAllStandardOutput().trimmed().split(' ');
                         const bool done =
                             status == QProcess::NormalExit && code == 0 && answer.size() == 3;
                         const double w = done ? answer[0].toDouble() : -1;
                         const double h = done ? answer[1].toDouble() : -1;
                         qCInfo(lcLayout, "Help layout check: exit %d, %g x %g px, %s ms", code, w,
                                h, done ? answer[2].constData() : "-");
                         (*shared)(w >= 0 && h >= 0 && w <= MaxLaidOutSize && h <= MaxLaidOutSize);
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [shared](QProcess::ProcessError error) {
                         if (error == QProcess::FailedToStart) {
                             (*shared)(false);
                         }
                     });
    auto* deadline = new QTimer(process);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, process, [shared] { (*shared)(false); });
    deadline->start(CheckDeadlineMs);
    process->start(program, {QString::number(size.width()), QString::number(size.height()), style,
                             font.toString(), QString::number(HelpLayoutBudgetMs)});
    process->write(html);
    process->closeWriteChannel();
}

} // namespace gridora
