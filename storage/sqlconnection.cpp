#include "sqlconnection.h"

#include "replacedfile.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

#include <utility>

namespace {

// Another copy of the game reading at the very moment of a write.
constexpr int BusyTimeoutMs = 2000;

int resultCode(const QSqlError &error) { return error.nativeErrorCode().toInt() & 0xff; }

FileProblem problemOf(const QSqlError &error, FileProblem otherwise)
{
    switch (resultCode(error)) {
    case sqlite::Corrupt:
    case sqlite::NotADatabase:
        return FileProblem::Damaged;
    case sqlite::Busy:
    case sqlite::Locked:
        return FileProblem::Locked;
    case sqlite::Full:
        return FileProblem::NoSpace;
    default:
        return otherwise;
    }
}

} // namespace

SqlConnection::SqlConnection(QString path, QString name) : m_path(std::move(path)), m_name(std::move(name)) {}

SqlConnection::~SqlConnection() { close(); }

QSqlDatabase SqlConnection::database() const { return QSqlDatabase::database(m_name, false); }

FileStatus SqlConnection::open(Mode mode)
{
    close();
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    database.setDatabaseName(m_path);
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(BusyTimeoutMs);
    if (mode == Mode::ReadOnly)
        options += QStringLiteral(";QSQLITE_OPEN_READONLY"); // and never creates the file
    database.setConnectOptions(options);
    if (!database.open())
        return failure(database.lastError(), mode == Mode::ReadOnly ? FileProblem::Unreadable : FileProblem::Unwritable);
    return {};
}

void SqlConnection::close()
{
    if (!QSqlDatabase::contains(m_name))
        return;
    database().close();
    QSqlDatabase::removeDatabase(m_name); // the last handle to it is gone by now
}

FileStatus SqlConnection::failure(const QSqlError &error, FileProblem otherwise) const
{
    FileProblem problem = problemOf(error, otherwise);
    // SQLite says "full" for the database and its log, but growing the log's
    // index fails as an I/O error, and Qt drops the code of a failed commit:
    // a write that fails for no other reason on a full disk failed for that.
    const bool unexplained = problem == FileProblem::Unwritable || resultCode(error) == sqlite::IoError;
    if (unexplained && fileinfo::isDiskFull(m_path))
        problem = FileProblem::NoSpace;
    return {problem, m_path, Damage::None, resultCode(error)};
}

FileStatus SqlConnection::write(const Steps &steps) const { return transaction(FileProblem::Unwritable, true, steps); }

FileStatus SqlConnection::read(const Steps &steps) const { return transaction(FileProblem::Unreadable, false, steps); }

FileStatus SqlConnection::transaction(FileProblem problem, bool keep, const Steps &steps) const
{
    QSqlDatabase database = this->database();
    if (!database.transaction())
        return failure(database.lastError(), problem);
    FileStatus status;
    {
        QSqlQuery query(database);
        query.setForwardOnly(true);
        status = steps(query);
    } // the query lets go of its statement before the end of the transaction
    if (!status.ok() || !keep) {
        database.rollback();
        return status;
    }
    if (!database.commit()) {
        const FileStatus failed = failure(database.lastError(), problem);
        database.rollback();
        return failed;
    }
    return {};
}
