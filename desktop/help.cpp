// A small help viewer of our own, beside the game window; the game never waits for it.
#include "help.h"

#include "gridora_config.h"
#include "languages.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace gridora {

namespace {
// Quiet unless asked for, e.g. QT_LOGGING_RULES="gridora.help.info=true".
Q_LOGGING_CATEGORY(lcHelp, "gridora.help", QtWarningMsg)

QString& HelpFileName() {
    static QString name;
    return name;
}

// A help file is a few kilobytes; anything far larger is not ours.
constexpr qint64 MaxHelpFileSize = qint64{4} * 1024 * 1024;

// A plain top-level widget reads as a bare filler; the viewer is a window with its title.
QAccessibleInterface* ViewerFactory(const QString&, QObject* object) {
    auto* viewer = dynamic_cast<HelpViewer*>(object);
    return viewer != nullptr ? new QAccessibleWidget(viewer, QAccessible::Window) : nullptr;
}
} // namespace

QStringList LocalisedHelpFiles(const QString& name, const QString& language) {
    QStringList names;
    const qsizetype dot = name.lastIndexOf(u'.');
    if (dot > 0) {
        for (QString lang = language; !lang.isEmpty(); lang = lang.section(u'_', 0, -2)) {
            names << name.left(dot + 1) + lang + name.mid(dot);
            if (!lang.contains(u'_')) {
                break;
            }
        }
    }
    names << name;
    return names;
}

void SetHelpFile(const QString& name) {
    HelpFileName() = name;
}

QString HelpFile() {
    return HelpFileName();
}

// ../share/gridora beside the executable finds the help file of an install under any prefix,
// a staging folder included; the compiled-in data folder comes last.
QStringList HelpSearchPath() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    return {exeDir, QDir::cleanPath(exeDir + QStringLiteral("/../share/gridora")),
            QDir(QString::fromUtf8(config::DataDir)).filePath(QStringLiteral("gridora"))};
}

void HelpContext(int context) {
    HelpViewer::Instance().ShowTopic(context);
}

void HelpCommand(int command, int data) {
    (void)data;
    if (command == HELP_CONTENTS) {
        HelpViewer::Instance().ShowTopic(0);
    }
}

HelpViewer& HelpViewer::Instance() {
    // Lives until the process ends. The factory comes first: the viewer's accessible
    // interface is made once and kept.
    static HelpViewer* viewer = (QAccessible::installFactory(&ViewerFactory), new HelpViewer);
    return *viewer;
}

HelpViewer::HelpViewer() : browser_(new QTextBrowser(this)) {
    setObjectName("HelpViewer");
    setWindowTitle(QCoreApplication::translate("HelpViewer", "Gridora Help"));
    setAttribute(Qt::WA_QuitOnClose, false); // closing the game ends the program
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isRelative() && url.path().isEmpty() && url.hasFragment()) {
            browser_->scrollToAnchor(url.fragment());
        }
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(460, 520);
    move(143 + 487 + 24, 141);
}

bool HelpViewer::Load() {
    const QString name = HelpFile();
    const QString wanted = name + u'/' + CurrentLanguage();
    if (!loadedPath_.isEmpty() && loadedName_ == wanted) {
        return true;
    }
    loadedName_ = wanted;
    loadedPath_.clear();
    // The help in the user's language wherever it is installed, else the English one.
    for (const QString& localised : LocalisedHelpFiles(name, CurrentLanguage())) {
        for (const QString& dir : HelpSearchPath()) {
            QFile file(QDir(dir).filePath(localised));
            if (file.size() > MaxHelpFileSize || !file.open(QIODevice::ReadOnly)) {
                continue;
            }
            browser_->setHtml(QString::fromUtf8(file.readAll()));
            loadedPath_ = QFileInfo(file).absoluteFilePath();
            qCInfo(lcHelp, "Loaded help file %s", qUtf8Printable(loadedPath_));
            return true;
        }
    }
    qCInfo(lcHelp, "Help file %s not found in %s", qUtf8Printable(name),
           qUtf8Printable(HelpSearchPath().join(QStringLiteral(", "))));
    browser_->setHtml(QCoreApplication::translate("HelpViewer",
                                                  "<h2>Help is not available</h2><p>The help "
                                                  "file <b>%1</b> could not be found.</p>")
                          .arg(name.toHtmlEscaped()));
    return false;
}

void HelpViewer::ShowTopic(int context) {
    // Titled again each time: tests change the language while the viewer lives on.
    setWindowTitle(QCoreApplication::translate("HelpViewer", "Gridora Help"));
    // Shown first, so the document is laid out before it is scrolled.
    show();
    raise();
    activateWindow();
    currentContext_ = context;
    if (!Load()) {
        return;
    }
    if (context == 0) {
        // Making the cursor visible alone can leave the document's top margin scrolled off.
        browser_->moveCursor(QTextCursor::Start);
        browser_->verticalScrollBar()->setValue(0);
    } else {
        browser_->scrollToAnchor(QStringLiteral("context-%1").arg(context));
    }
}

} // namespace gridora
