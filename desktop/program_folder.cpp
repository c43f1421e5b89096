// The program's folder from the bytes of /proc/self/exe. The toolkit's own answer goes through
// text and comes back empty for a folder whose name is not valid UTF-8, and an empty folder
// would make every path built on it relative, that is, in the current folder.
#include "program_folder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <fcntl.h>
#include <limits.h>
#include <optional>
#include <unistd.h>

namespace gridora {

namespace {
struct Known {
    QByteArray folder; // empty when unknown
    QHash<QByteArray, QString> opened;
};

QByteArray ReadExecutableLink() {
    QByteArray link(PATH_MAX, Qt::Uninitialized);
    const ssize_t n = ::readlink("/proc/self/exe", link.data(), static_cast<size_t>(link.size()));
    if (n <= 0 || n >= link.size()) {
        return {};
    }
    link.truncate(n);
    return link;
}

std::optional<Known>& Program() {
    static std::optional<Known> program;
    return program;
}

Known& Current() {
    if (!Program()) {
        SetProgramFile(ReadExecutableLink());
    }
    return *Program();
}

// Lexically: the link names the executable with every link in its folders resolved.
QByteArray Joined(QByteArray folder, const QByteArray& relative) {
    for (const QByteArray& part : relative.split('/')) {
        if (part == "..") {
            const qsizetype slash = folder.lastIndexOf('/');
            folder.truncate(slash > 0 ? slash : 1);
        } else if (!part.isEmpty() && part != ".") {
            folder += (folder.endsWith('/') ? "" : "/") + part;
        }
    }
    return folder;
}
} // namespace

void SetProgramFile(const QByteArray& path) {
    Known known;
    const qsizetype slash = path.lastIndexOf('/');
    if (path.startsWith('/') && slash >= 0) {
        known.folder = slash == 0 ? QByteArray("/") : path.left(slash);
    }
    // A name that was opened here stays open, and so valid, for as long as the program runs.
    Program() = std::move(known);
}

bool ProgramFolderKnown() {
    return !Current().folder.isEmpty();
}

QString ProgramRelativeFolder(const QByteArray& relative) {
    Known& known = Current();
    if (known.folder.isEmpty()) {
        return {};
    }
    const QByteArray folder = Joined(known.folder, relative);
    if (const auto it = known.opened.constFind(folder); it != known.opened.cend()) {
        return *it;
    }
    QString path = QFile::decodeName(folder);
    if (QFile::encodeName(path) != folder || !QDir::isAbsolutePath(path)) {
        // Named by a descriptor of our own: it reaches the folder whatever its name.
        const int fd = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        path = fd < 0 ? QString() : QStringLiteral("/proc/self/fd/%1").arg(fd);
    } else if (!QFileInfo(path).isDir()) {
        path.clear();
    }
    known.opened.insert(folder, path);
    return path;
}

} // namespace gridora
