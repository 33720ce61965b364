#include "replacedfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

#include <cerrno>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

bool fileinfo::isLinkLoop(const QString &path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) != 0 && errno == ELOOP;
}

bool fileinfo::isDiskFull(const QString &path)
{
    // Less than a few pages of SQLite or a few rows of ours.
    constexpr qint64 NearlyNothing = 64 * 1024;
    const QStorageInfo volume(QFileInfo(path).absolutePath());
    return volume.isValid() && volume.bytesAvailable() < NearlyNothing;
}

ReplacedFile::ReplacedFile(QString path) : m_path(std::move(path)), m_file(m_path) {}

FileStatus ReplacedFile::open()
{
    const QFileInfo info(m_path);
    if (info.isDir())
        return fail(FileProblem::IsDirectory);
    if (fileinfo::isLinkLoop(m_path))
        return fail(FileProblem::Unreadable);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir() && (folder.exists() || !QDir().mkpath(folder.filePath())))
        return {FileProblem::FolderNotCreated, folder.filePath()};
    if (!m_file.open(QIODevice::WriteOnly))
        return fail(m_file.error() == QFileDevice::ResourceError ? FileProblem::NoSpace : FileProblem::Unwritable);
    return {};
}

FileStatus ReplacedFile::writeFailure() const
{
    // Qt reports a write that found no room on the disk as a resource error.
    return fail(m_file.error() == QFileDevice::ResourceError ? FileProblem::NoSpace : FileProblem::Unwritable);
}

FileStatus ReplacedFile::write(QByteArrayView bytes)
{
    if (m_file.write(bytes.data(), bytes.size()) != bytes.size())
        return writeFailure();
    return {};
}

FileStatus ReplacedFile::commit()
{
    // QSaveFile::commit() renames even when the last buffered bytes could
    // not be written: a full disk would leave an empty file. Every step is
    // checked here first.
    if (!m_file.flush())
        return writeFailure();
    if (::fsync(m_file.handle()) != 0 && errno != EINVAL && errno != EROFS) {
        const bool full = errno == ENOSPC || errno == EDQUOT;
        m_file.cancelWriting();
        return fail(full ? FileProblem::NoSpace : FileProblem::Unwritable);
    }
    if (!m_file.commit())
        return writeFailure();
    return {};
}
