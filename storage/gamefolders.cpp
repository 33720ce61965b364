/*
 * Decides where the program's files live. A gamedata folder beside the executable gives a portable
 * layout, with all three folders the same. Without one the layout is installed: media is resolved
 * from the program folder, or found through the generic data locations, and data and config go
 * under the XDG or HOME base folders. programFolder supplies a folder to pass to locate, and
 * makeUserFolders, called after locate, creates the user gamedata folders only for an installed
 * layout.
 */
#include "gamefolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace {

const QString GameData = QStringLiteral("gamedata");
const QString ProgramName = QStringLiteral("twentyone");

// An XDG base folder: the variable when it holds an absolute path (the XDG
// rules say to ignore a relative one), else `belowHome` in HOME; nothing
// when HOME is no absolute path either, rather than the root folder.
QString baseFolder(const char *variable, const QString &belowHome)
{
    // An unset variable decodes to an empty string, which is not absolute, so it falls through to
    // HOME.
    const QString chosen = QFile::decodeName(qgetenv(variable));
    if (QDir::isAbsolutePath(chosen))
        return QDir::cleanPath(chosen);
    const QString home = QFile::decodeName(qgetenv("HOME"));
    if (!QDir::isAbsolutePath(home))
        return {};
    return QDir::cleanPath(home + QLatin1Char('/') + belowHome);
}

QString below(const QString &base, const QString &name)
{
    // An empty base stays empty rather than becoming "/name", so hasNoHome sees the missing home
    // and no path lands at the root.
    return base.isEmpty() ? QString() : base + QLatin1Char('/') + name;
}

} // namespace

GameFolders GameFolders::portable(const QString &baseDir)
{
    return {baseDir, baseDir, baseDir, false};
}

GameFolders GameFolders::locate(const QString &programDir, const QString &installedMedia)
{
    if (QFileInfo(QDir(programDir).filePath(GameData)).isDir())
        return portable(programDir);
    GameFolders folders;
    folders.installed = true;
    folders.media = QDir::cleanPath(QDir(programDir).absoluteFilePath(installedMedia));
    // A program moved away from its data still finds an installed copy of it.
    if (!QFileInfo(QDir(folders.media).filePath(GameData)).isDir()) {
        // Searches the generic data folders for the media folder's last name joined with gamedata,
        // and keeps the folder above the hit; when nothing is found, media stays the resolved
        // path.
        const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                                     QFileInfo(folders.media).fileName() + QLatin1Char('/') + GameData,
                                                     QStandardPaths::LocateDirectory);
        if (!found.isEmpty())
            folders.media = QFileInfo(found).path();
    }
    folders.data = below(baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share")), ProgramName);
    folders.config = below(baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config")), ProgramName);
    return folders;
}

QString GameFolders::programFolder()
{
    QByteArray executable(4096, Qt::Uninitialized);
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), executable.size());
    // A length equal to the buffer may be a cut-off path, so Qt's own idea of the folder is used
    // instead.
    if (length <= 0 || length >= executable.size())
        return QCoreApplication::applicationDirPath();
    executable.truncate(length);
    const qsizetype slash = executable.lastIndexOf('/');
    // An executable directly in the root gives slash 0, and the folder is "/".
    const QByteArray folder = slash <= 0 ? QByteArray("/") : executable.left(slash);
    const QString spelled = QFile::decodeName(folder);
    // The round trip shows whether the QString spelling holds every byte of the name.
    if (QFile::encodeName(spelled) == folder)
        return spelled;
    const int descriptor = ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return spelled;
    // The descriptor is never closed, so this path stays usable for the whole run.
    return QStringLiteral("/proc/self/fd/%1").arg(descriptor);
}

void GameFolders::makeUserFolders() const
{
    if (!installed)
        return;
    // An empty base is skipped, so no folder is made relative to the working folder.
    for (const QString &base : {data, config}) {
        if (!base.isEmpty())
            QDir().mkpath(QDir(base).filePath(GameData));
    }
}
