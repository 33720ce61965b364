/*
 * Keeps one statistics SQLite file open for reading or for writing, and records rounds and games
 * in it. open() checks the path first. For writing it also creates the folder and takes a lock
 * file beside the database. Then openChecked() checks the header and the schema, upgrades an older
 * schema and switches the file to write-ahead logging. Any failure closes the connection and drops
 * the lock. Every change runs as one transaction through write(), which refuses unless the file is
 * open for writing. addRound updates the stored totals in the same transaction as its row.
 */
#include "statisticsdatabase.h"

#include "statisticscsv.h"
#include "statisticsreading.h"
#include "statisticsschema.h"
#include "statisticstotals.h"
#include "writerlock.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <utility>

using namespace statistics;

namespace {

// Cards are stored as their numbers joined by commas: {3, 12} becomes "3,12", and an empty hand
// gives an empty text.
QString cardsText(const QList<int> &cards)
{
    QStringList codes;
    codes.reserve(cards.size());
    for (const int card : cards)
        codes.append(QString::number(card));
    return codes.join(u',');
}

// Times are stored in UTC with milliseconds, the form localTimeText in the CSV export parses back.
QString timeText(const QDateTime &time) { return time.toUTC().toString(Qt::ISODateWithMs); }

template <typename Number>
QVariant optionalNumber(std::optional<Number> number)
{
    // An empty optional binds a typed null, so the column gets NULL rather than zero.
    return number ? QVariant(*number) : QVariant(QMetaType::fromType<Number>());
}

// The part of the totals a round changes: the one row of figures and the
// line of its points.
bool readTotals(QSqlQuery &query, int playerPoints, Totals &totals)
{
    // A totals table without its row with id 1 counts as a failure, just like a query error.
    if (!query.exec(QStringLiteral("SELECT %1 FROM totals WHERE id = 1").arg(schema::totalsColumns())) || !query.next())
        return false;
    schema::readTotalsRow(query, totals);
    query.prepare(QStringLiteral("SELECT rounds, won FROM points_totals WHERE player_points = ?"));
    query.addBindValue(playerPoints);
    if (!query.exec())
        return false;
    // Points never seen before leave no entry, so writeTotals later reads the default share for
    // them.
    if (query.next())
        totals.byPlayerPoints.insert(playerPoints, {query.value(0).toInt(), query.value(1).toInt()});
    // finish() lets go of the SELECT's result before writeTotals prepares the same query object
    // again.
    query.finish();
    return true;
}

bool writeTotals(QSqlQuery &query, int playerPoints, const Totals &totals)
{
    query.prepare(QStringLiteral(
        "UPDATE totals SET rounds_won = ?, rounds_drawn = ?, rounds_lost = ?, current_streak = ?,"
        " longest_winning_streak = ?, longest_losing_streak = ?, biggest_pot_won = ?, decisions = ?,"
        " matched_decisions = ? WHERE id = 1"));
    // The values are bound in the order of schema::TotalsFields, which must match the nine columns
    // named above, one for one.
    for (int Totals::*field : schema::TotalsFields)
        query.addBindValue(totals.*field);
    if (!query.exec())
        return false;
    const Summary::Share share = totals.byPlayerPoints.value(playerPoints);
    // Upsert: the first round with these points inserts the row, and each later one overwrites its
    // counts with the new totals.
    query.prepare(QStringLiteral("INSERT INTO points_totals (player_points, rounds, won) VALUES (?, ?, ?)"
                                 " ON CONFLICT (player_points) DO UPDATE SET rounds = excluded.rounds,"
                                 " won = excluded.won"));
    query.addBindValue(playerPoints);
    query.addBindValue(share.rounds);
    query.addBindValue(share.won);
    return query.exec();
}

} // namespace

StatisticsDatabase::StatisticsDatabase(QString path, QString connectionName)
    : m_path(std::move(path)), m_connectionName(std::move(connectionName)), m_connection(m_path, m_connectionName)
{
}

StatisticsDatabase::~StatisticsDatabase() { close(); }

FileStatus StatisticsDatabase::open(Access access)
{
    // Opening again first closes the old connection and lets go of any lock already held.
    close();
    const QFileInfo info(m_path);
    if (info.isDir())
        return fail(FileProblem::IsDirectory);
    if (info.exists() && !info.isFile())
        return fail(FileProblem::Unreadable); // a pipe or device could block
    if (access == Access::Read && !info.exists())
        return fail(FileProblem::Missing);

    if (access == Access::Write) {
        const QString folder = info.absolutePath();
        // A path that exists but is not a folder, or a folder mkpath cannot make, ends the open
        // before any lock is taken.
        if (!QFileInfo(folder).isDir() && (QFileInfo::exists(folder) || !QDir().mkpath(folder)))
            return {FileProblem::FolderNotCreated, folder};
        // Only writers take the lock. It moves into m_lock only once it is acquired, so a failed
        // attempt leaves nothing held.
        auto lock = std::make_unique<WriterLock>(m_path + QStringLiteral(".lock"));
        if (const FileStatus locked = lock->acquire(); !locked.ok())
            return locked;
        m_lock = std::move(lock);
    }

    const FileStatus status = openChecked(access);
    if (!status.ok()) {
        // A failed open undoes every step taken so far, so the object is left as closed.
        m_connection.close();
        m_lock.reset();
        m_schemaVersion = 0;
        return status;
    }
    m_access = access;
    m_open = true;
    return {};
}

FileStatus StatisticsDatabase::openChecked(Access access)
{
    using schema::Header;
    // A file that does not exist reads as Empty; the writing connection below creates it.
    const Header header = QFileInfo::exists(m_path) ? schema::readHeader(m_path) : Header::Empty;
    switch (header) {
    case Header::Unreadable:
        return fail(FileProblem::Unreadable);
    case Header::Foreign:
        return fail(FileProblem::Damaged);
    case Header::Empty:
        if (access == Access::Read)
            return fail(FileProblem::Missing); // nothing was ever recorded
        break;
    case Header::Sqlite:
        break;
    }
    if (access == Access::Read) {
        const FileStatus status = connectAndCheck(m_connection, SqlConnection::Mode::ReadOnly);
        if (status.ok() && m_schemaVersion == 0)
            return fail(FileProblem::Missing); // a writer died before it made the tables
        return status;
    }

    if (QFileInfo::exists(m_path) && !QFileInfo(m_path).isWritable())
        return fail(FileProblem::Unwritable);
    // A new or empty file has no schema to look at yet; it is checked only on the writing
    // connection.
    bool checkedAlready = header == Header::Empty;
    if (!checkedAlready) {
        // A connection that cannot write looks first: one that could would
        // fold a journal left by a killed writer into a file it then refuses.
        SqlConnection looking(m_path, m_connectionName + QStringLiteral("-check"));
        const FileStatus looked = connectAndCheck(looking, SqlConnection::Mode::ReadOnly);
        looking.close();
        // Only a writer may roll back a transaction cut short: the writer
        // looks again after that.
        checkedAlready = looked.ok();
        // Any failure but SQLite's read-only code ends the open here. That code goes on to the
        // writing connection, which checks the schema itself.
        if (!looked.ok() && looked.detail != sqlite::ReadOnly)
            return looked;
    }
    FileStatus status = m_connection.open(SqlConnection::Mode::ReadWrite);
    if (status.ok() && !checkedAlready)
        status = schema::check(m_connection, m_schemaVersion);
    if (status.ok())
        status = prepareForWriting();
    return status;
}

FileStatus StatisticsDatabase::connectAndCheck(SqlConnection &connection, SqlConnection::Mode mode)
{
    FileStatus status = connection.open(mode);
    if (status.ok())
        status = schema::check(connection, m_schemaVersion);
    return status;
}

FileStatus StatisticsDatabase::prepareForWriting()
{
    // Only a writer upgrades an older schema; a reader keeps the version it found, which the CSV
    // export needs.
    if (m_schemaVersion < schema::Version) {
        if (const FileStatus upgraded = schema::upgrade(m_connection); !upgraded.ok())
            return upgraded;
        m_schemaVersion = schema::Version;
    }
    // Write-ahead logging: a round is one append to the log, readers in
    // another copy of the game never wait, and a writer killed at any point
    // leaves the last committed round readable. NORMAL syncs at checkpoints
    // only: a killed process loses nothing committed, a power cut at most the
    // last rounds, and never the file.
    QSqlQuery query(m_connection.database());
    if (!query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) || !query.exec(QStringLiteral("PRAGMA synchronous = NORMAL")))
        return m_connection.failure(query.lastError(), FileProblem::Unwritable);
    return {};
}

void StatisticsDatabase::close()
{
    if (m_open && m_access == Access::Write) {
        // Back to a single file in rollback mode: a reader that opens it
        // later, unable to write, would otherwise leave a log and an index
        // beside it. While another copy reads, the log simply stays.
        QSqlQuery query(m_connection.database());
        // With no busy wait, a reader in another copy makes the switch fail at once instead of
        // holding up close; both results are ignored.
        query.exec(QStringLiteral("PRAGMA busy_timeout = 0"));
        query.exec(QStringLiteral("PRAGMA journal_mode = DELETE"));
    }
    m_connection.close();
    m_lock.reset();
    m_open = false;
    m_schemaVersion = 0;
}

FileStatus StatisticsDatabase::write(const SqlConnection::Steps &steps)
{
    // Refuses when the file is closed or opened only to read, so the read-only connection is never
    // asked to write.
    if (!m_open || m_access != Access::Write)
        return fail(FileProblem::Unwritable);
    return m_connection.write(steps);
}

FileStatus StatisticsDatabase::addRound(const RoundRow &round)
{
    // The insert and the totals update share one transaction, so a failed totals step also undoes
    // the inserted round.
    return write([this, &round](QSqlQuery &query) -> FileStatus {
        const auto failed = [this, &query] { return m_connection.failure(query.lastError(), FileProblem::Unwritable); };
        query.prepare(QStringLiteral(
            "INSERT INTO rounds (played_at, game_key, game_number, stake, player_cards, banker_cards, player_points,"
            " banker_points, outcome, player_money, banker_money, decisions, matched_decisions)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        query.addBindValue(timeText(round.playedAt));
        query.addBindValue(round.gameKey);
        query.addBindValue(optionalNumber(round.gameNumber));
        query.addBindValue(round.stake);
        query.addBindValue(cardsText(round.playerCards));
        query.addBindValue(cardsText(round.bankerCards));
        query.addBindValue(round.playerPoints);
        query.addBindValue(round.bankerPoints);
        query.addBindValue(schema::outcomeText(round.outcome));
        query.addBindValue(round.playerMoney);
        query.addBindValue(round.bankerMoney);
        query.addBindValue(round.decisions);
        query.addBindValue(round.matchedDecisions);
        if (!query.exec())
            return failed();
        Totals totals;
        if (!readTotals(query, round.playerPoints, totals))
            return failed();
        // The round is added to the totals just read inside this transaction, so the stored totals
        // move by exactly this one round.
        totals.add(round);
        if (!writeTotals(query, round.playerPoints, totals))
            return failed();
        return {};
    });
}

FileStatus StatisticsDatabase::addGame(const GameRow &game)
{
    return write([this, &game](QSqlQuery &query) -> FileStatus {
        query.prepare(QStringLiteral("INSERT INTO games (ended_at, game_key, game_number, result, rounds, record_score)"
                                     " VALUES (?, ?, ?, ?, ?, ?)"));
        query.addBindValue(timeText(game.endedAt));
        query.addBindValue(game.gameKey);
        query.addBindValue(optionalNumber(game.gameNumber));
        query.addBindValue(schema::resultText(game.result));
        query.addBindValue(game.rounds);
        query.addBindValue(optionalNumber(game.recordScore));
        if (!query.exec())
            return m_connection.failure(query.lastError(), FileProblem::Unwritable);
        return {};
    });
}

FileStatus StatisticsDatabase::clear()
{
    return write([this](QSqlQuery &query) -> FileStatus {
        // The last statement puts back the single totals row with id 1 that readTotals needs; only
        // its id is given.
        for (const char *statement : {"DELETE FROM rounds", "DELETE FROM games", "DELETE FROM points_totals",
                                      "DELETE FROM totals", "INSERT INTO totals (id) VALUES (1)"}) {
            if (!query.exec(QString::fromLatin1(statement)))
                return m_connection.failure(query.lastError(), FileProblem::Unwritable);
        }
        return {};
    });
}

FileStatus StatisticsDatabase::summary(Summary &summary) const
{
    if (!m_open)
        return fail(FileProblem::Unreadable);
    return reading::summary(m_connection, summary);
}

FileStatus StatisticsDatabase::exportCsv(const QString &csvPath) const
{
    if (!m_open)
        return fail(FileProblem::Unreadable);
    // The schema version tells the export whether the rounds table has game numbers.
    return csv::exportRounds(m_connection, m_schemaVersion, csvPath);
}
