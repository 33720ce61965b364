#pragma once

#include "filestatus.h"

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

// A file replaced whole: the new bytes go to a copy beside it, which is
// flushed and synced to the disk before it is renamed over the old file.
// A failure at any step leaves the old file as it was, byte for byte, and
// says which step failed; a full disk is told apart from the rest.
// Destroyed without commit(), the copy is thrown away.
class ReplacedFile
{
public:
    explicit ReplacedFile(QString path);

    // Creates a missing folder. Problems: IsDirectory, FolderNotCreated,
    // Unreadable (a link that leads round in a circle), Unwritable.
    FileStatus open();
    // The copy being written, for writers that stream into it.
    QIODevice &device() { return m_file; }
    // Problems: NoSpace, Unwritable.
    FileStatus write(QByteArrayView bytes);
    // The problem of the device after a write through device() failed.
    FileStatus writeFailure() const;
    // Flushes, syncs and renames. Problems: NoSpace, Unwritable.
    FileStatus commit();

private:
    FileStatus fail(FileProblem problem) const { return {problem, m_path}; }

    QString m_path;
    QSaveFile m_file;
};

namespace fileinfo {

// A symbolic link that leads round in a circle: neither there nor missing,
// and never to be written over.
bool isLinkLoop(const QString &path);

// The disk that holds (or would hold) the file has next to no room left.
bool isDiskFull(const QString &path);

} // namespace fileinfo
