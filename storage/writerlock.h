#pragma once

#include "filestatus.h"

#include <QLockFile>
#include <QString>

// Makes one running copy of the game the only writer of a file: a lock
// file beside it names that copy. A lock no live copy can own is taken
// over: one whose process on this computer is gone, and one that is no
// lock at all (empty or other bytes, or an empty folder in its place). A
// lock from another computer sharing the folder is left alone: only the
// player can tell whether that copy still runs, so it is named to them.
class WriterLock
{
public:
    explicit WriterLock(QString lockPath);
    ~WriterLock() = default; // unlocks
    WriterLock(const WriterLock &) = delete;
    WriterLock &operator=(const WriterLock &) = delete;

    // Problems, each with the lock file's path: Locked (a live copy on this
    // computer), HeldElsewhere (with the other computer's name), IsDirectory
    // (a folder with something in it), Unwritable.
    FileStatus acquire();

private:
    QString m_path;
    QLockFile m_lock;
};
