#include "writerlock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSysInfo>

#include <utility>

namespace {

// A copy that has just made its lock file may not have written its name
// into it yet; a lock without one is taken over only once it is older.
constexpr qint64 UnnamedLockGraceMs = 3000;

} // namespace

WriterLock::WriterLock(QString lockPath) : m_path(std::move(lockPath)), m_lock(m_path)
{
    // A game may run for hours: age alone never makes a lock stale.
    m_lock.setStaleLockTime(0);
}

FileStatus WriterLock::acquire()
{
    const auto fail = [this](FileProblem problem) { return FileStatus{problem, m_path}; };
    // Twice at most: once as found, once after taking over what no copy owns.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // QLockFile itself takes over a lock whose process on this computer is gone.
        if (m_lock.tryLock(0))
            return {};
        if (m_lock.error() != QLockFile::LockFailedError)
            return fail(FileProblem::Unwritable);

        const QFileInfo info(m_path);
        if (info.isDir()) {
            if (!QDir().rmdir(m_path))
                return fail(FileProblem::IsDirectory);
            continue;
        }
        qint64 pid = 0;
        QString host;
        QString application;
        if (m_lock.getLockInfo(&pid, &host, &application)) {
            if (!host.isEmpty() && host != QSysInfo::machineHostName()) {
                FileStatus status = fail(FileProblem::HeldElsewhere);
                status.holder = host;
                return status;
            }
            return fail(FileProblem::Locked);
        }
        const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
        if (age >= 0 && age < UnnamedLockGraceMs)
            return fail(FileProblem::Locked);
        if (!m_lock.removeStaleLockFile())
            return fail(FileProblem::Unwritable);
    }
    return fail(FileProblem::Locked);
}
