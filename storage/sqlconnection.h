#pragma once

#include "filestatus.h"

#include <QString>

#include <functional>

class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// SQLite's primary result codes that say more than "it failed".
namespace sqlite {
enum ResultCode : int { Busy = 5, Locked = 6, ReadOnly = 8, IoError = 10, Corrupt = 11, Full = 13, NotADatabase = 26 };
} // namespace sqlite

// One named Qt SQL connection to an SQLite file, closed and removed with
// this object, with SQLite's errors told as problems of that file. Qt SQL
// wants each connection used only on the thread that opened it.
class SqlConnection
{
public:
    enum class Mode { ReadWrite, ReadOnly };

    // `name` must be unique among the open connections of the process.
    SqlConnection(QString path, QString name);
    ~SqlConnection();
    SqlConnection(const SqlConnection &) = delete;
    SqlConnection &operator=(const SqlConnection &) = delete;

    const QString &path() const { return m_path; }

    // Waits a moment for another copy of the game that holds the file; one
    // opened to read never creates the file. Problems as failure() says.
    FileStatus open(Mode mode);
    void close();
    QSqlDatabase database() const;

    FileStatus fail(FileProblem problem) const { return {problem, m_path}; }
    // The problem the driver reports, with SQLite's result code as the
    // detail; `otherwise` when the code says nothing more.
    FileStatus failure(const QSqlError &error, FileProblem otherwise) const;

    // Runs `steps` on one query inside one transaction. What a writing
    // transaction's steps did is kept whole when they return a status that
    // is ok, and undone otherwise; a reading one sees a single snapshot
    // however many queries it makes, and changes nothing.
    using Steps = std::function<FileStatus(QSqlQuery &query)>;
    FileStatus write(const Steps &steps) const;
    FileStatus read(const Steps &steps) const;

private:
    FileStatus transaction(FileProblem problem, bool keep, const Steps &steps) const;

    QString m_path;
    QString m_name;
};
