// A small help viewer of our own, beside the game window; the game never waits for it.
#include "help.h"

#include "gridora_config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace gridora {

namespace {
QString& HelpFileName() {
    static QString name;
    return name;
}

// A help file is a few kilobytes; anything far larger is not ours.
constexpr qint64 MaxHelpFileSize = 4 * 1024 * 1024;
} // namespace

void SetHelpFile(const QString& name) {
    HelpFileName() = name;
}

QString HelpFile() {
    return HelpFileName();
}

QStringList HelpSearchPath() {
    return {QCoreApplication::applicationDirPath(),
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
    static HelpViewer* viewer = new HelpViewer; // lives until the process ends
    return *viewer;
}

HelpViewer::HelpViewer() : browser_(new QTextBrowser(this)) {
    setObjectName("HelpViewer");
    setWindowTitle(QStringLiteral("Gridora Help"));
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
    if (!loadedPath_.isEmpty() && loadedName_ == name) {
        return true;
    }
    loadedName_ = name;
    loadedPath_.clear();
    for (const QString& dir : HelpSearchPath()) {
        QFile file(QDir(dir).filePath(name));
        if (file.size() > MaxHelpFileSize || !file.open(QIODevice::ReadOnly)) {
            continue;
        }
        browser_->setHtml(QString::fromUtf8(file.readAll()));
        loadedPath_ = QFileInfo(file).absoluteFilePath();
        return true;
    }
    browser_->setHtml(QStringLiteral("<h2>Help is not available</h2><p>The help file "
                                     "<b>%1</b> could not be found.</p>")
                          .arg(name.toHtmlEscaped()));
    return false;
}

void HelpViewer::ShowTopic(int context) {
    // Shown first, so the document is laid out before it is scrolled.
    show();
    raise();
    activateWindow();
    currentContext_ = context;
    if (!Load()) {
        return;
    }
    if (context == 0) {
        browser_->moveCursor(QTextCursor::Start);
        browser_->ensureCursorVisible();
    } else {
        browser_->scrollToAnchor(QStringLiteral("context-%1").arg(context));
    }
}

} // namespace gridora
