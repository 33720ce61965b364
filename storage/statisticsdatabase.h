#pragma once

#include "filestatus.h"
#include "sqlconnection.h"
#include "statistics.h"
#include "statisticssource.h"

#include <QString>

#include <memory>

class WriterLock;

// The statistics in an SQLite file beside the other data files, through Qt
// SQL. Each call runs on the thread that opened it. A writer holds a lock
// file beside the database, so a second running copy of the game reads but
// never writes; a file that is damaged, newer than this program, locked or
// on a read-only disk is reported and never written over or deleted.
//
// This class opens the file and writes its rows; what the file holds and
// how an older one is brought up to date is statisticsschema.h, the figures
// a round adds are statisticstotals.h, the summary statisticsreading.h and
// the export statisticscsv.h.
class StatisticsDatabase final : public StatisticsSource
{
public:
    enum class Access { Write, Read };

    // connectionName must be unique among the open connections of the process.
    StatisticsDatabase(QString path, QString connectionName);
    ~StatisticsDatabase() override;
    StatisticsDatabase(const StatisticsDatabase &) = delete;
    StatisticsDatabase &operator=(const StatisticsDatabase &) = delete;

    const QString &path() const { return m_path; }

    // Opens, creating the file and its folder for a writer when there are
    // none, and migrating an older schema in one transaction. A reader never
    // creates or changes anything: Missing when nothing was recorded yet.
    // Problems: Missing, IsDirectory, Damaged, NewerVersion, Locked,
    // HeldElsewhere, Unreadable, Unwritable, FolderNotCreated; the SQLite
    // result code, when there is one, is the detail.
    FileStatus open(Access access);
    bool isOpen() const { return m_open; }
    void close();

    // One transaction each: a row is there whole or not at all. Unwritable
    // when opened only to read; NoSpace on a full disk.
    FileStatus addRound(const statistics::RoundRow &round);
    FileStatus addGame(const statistics::GameRow &game);

    // Unreadable when not open.
    FileStatus summary(statistics::Summary &summary) const override;
    // Unwritable when opened only to read.
    FileStatus clear() override;
    // Unreadable when not open.
    FileStatus exportCsv(const QString &csvPath) const override;

private:
    FileStatus fail(FileProblem problem) const { return {problem, m_path}; }
    FileStatus openChecked(Access access);
    // Opens `connection` and checks the file through it.
    FileStatus connectAndCheck(SqlConnection &connection, SqlConnection::Mode mode);
    // The schema brought up to date, then the log turned on.
    FileStatus prepareForWriting();
    // The writer's transaction around `steps`; Unwritable when not open to write.
    FileStatus write(const SqlConnection::Steps &steps);

    QString m_path;
    QString m_connectionName;
    SqlConnection m_connection;
    std::unique_ptr<WriterLock> m_lock;
    bool m_open = false;
    Access m_access = Access::Read;
    int m_schemaVersion = 0; // of the file as opened: a reader may see an older one
};
