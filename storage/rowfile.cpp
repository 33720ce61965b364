/*
 * Reads and replaces the leading fixed rows of a data file while keeping whatever follows them.
 * The path functions check the file type and open it, then pass the byte work to the device
 * functions. replaceHead opens the old file for reading and a ReplacedFile for the new copy,
 * streams the new head and the old tail through writeHead, closes the old file, commits, and only
 * then clears leftover copies. The device functions report problems without a path, and the path
 * functions fill it in.
 */
#include "rowfile.h"

#include "replacedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// A writer killed between the link and the rename of its new copy leaves
// that copy beside the file under a random six-letter suffix. Nothing else
// makes such names, so each successful write clears them away.
void removeStaleCopies(const QString &path)
{
    const QFileInfo info(path);
    // The glob below is only a prefilter, since '?' matches any character. The anchored pattern
    // keeps only a dot and exactly six letters or digits: "table.dat.old~12" passes the glob but
    // is kept.
    const QRegularExpression stale(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(info.fileName()) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir folder = info.absoluteDir();
    const QStringList candidates = folder.entryList({info.fileName() + QStringLiteral(".??????")},
                                                    QDir::Files | QDir::Hidden);
    for (const QString &name : candidates) {
        if (stale.match(name).hasMatch())
            folder.remove(name);
    }
}

} // namespace

FileStatus rowfile::readHead(const QString &path, qsizetype maxBytes, QByteArray &head)
{
    const auto fail = [&path](FileProblem problem) { return FileStatus{problem, path}; };
    const QFileInfo info(path);
    if (!info.exists())
        return fail(FileProblem::Missing);
    if (info.isDir())
        return fail(FileProblem::IsDirectory);
    if (!info.isFile())
        return fail(FileProblem::Unreadable); // a pipe or device could block or never end

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(FileProblem::Unreadable);
    FileStatus status = readHead(file, maxBytes, head);
    if (!status.ok())
        status.path = path;
    return status;
}

FileStatus rowfile::readHead(QIODevice &device, qsizetype maxBytes, QByteArray &head)
{
    QByteArray bytes(maxBytes, Qt::Uninitialized);
    qsizetype filled = 0;
    // A device may return fewer bytes than asked, so reading goes on until maxBytes or the end; a
    // short file gives a short head, not an error.
    while (filled < maxBytes) {
        const qint64 got = device.read(bytes.data() + filled, maxBytes - filled);
        if (got < 0)
            return {FileProblem::Unreadable, {}};
        if (got == 0)
            break;
        filled += got;
    }
    bytes.truncate(filled);
    // head is assigned only here, so a read error leaves it as it was.
    head = bytes;
    return {};
}

FileStatus rowfile::writeHead(QIODevice *old, const QByteArray &head, QIODevice &out)
{
    if (out.write(head) != head.size())
        return {FileProblem::Unwritable, {}};
    // The old tail is copied in pieces: a file may be far larger than its rows.
    if (!old || old->size() <= head.size())
        return {};
    if (!old->seek(head.size()))
        return {FileProblem::Unreadable, {}};
    constexpr qint64 ChunkBytes = 64 * 1024;
    QByteArray chunk(ChunkBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = old->read(chunk.data(), ChunkBytes);
        if (got < 0)
            return {FileProblem::Unreadable, {}};
        if (got == 0)
            return {};
        if (out.write(chunk.constData(), got) != got)
            return {FileProblem::Unwritable, {}};
    }
}

FileStatus rowfile::replaceHead(const QString &path, const QByteArray &head)
{
    const QFileInfo info(path);
    QFile old(path);
    const bool hasOld = info.exists();
    // An existing directory is left to ReplacedFile::open to report as IsDirectory; a pipe or
    // device is refused before anything is written.
    if (hasOld && !info.isDir() && (!info.isFile() || !old.open(QIODevice::ReadOnly)))
        return {FileProblem::Unreadable, path};

    ReplacedFile out(path);
    if (const FileStatus opened = out.open(); !opened.ok())
        return opened;
    if (const FileStatus written = writeHead(hasOld ? &old : nullptr, head, out.device()); !written.ok())
        return written.problem == FileProblem::Unwritable ? out.writeFailure() : FileStatus{written.problem, path};
    // The old file is closed before the rename puts the new copy in its place.
    old.close();
    if (const FileStatus committed = out.commit(); !committed.ok())
        return committed;
    // Reached only after a successful commit, so a failed write never clears copies.
    removeStaleCopies(path);
    return {};
}
