#include "statisticsschema.h"

#include "sqlconnection.h"

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <iterator>
#include <span>

namespace statistics::schema {

namespace {

// Written into the file's header, so that another program's SQLite file is
// never taken for ours and written into.
constexpr int ApplicationId = 0x32317374;

// The tables of this version, for a blank file.
constexpr const char *CreateTables[] = {
    "CREATE TABLE rounds ("
    " id INTEGER PRIMARY KEY,"
    " played_at TEXT NOT NULL," // ISO 8601, UTC
    " game_key TEXT NOT NULL,"
    " game_number INTEGER,"
    " stake INTEGER NOT NULL,"
    " player_cards TEXT NOT NULL," // card codes, e.g. "101,212"
    " banker_cards TEXT NOT NULL,"
    " player_points INTEGER NOT NULL,"
    " banker_points INTEGER NOT NULL,"
    " outcome TEXT NOT NULL CHECK (outcome IN ('player', 'banker', 'draw')),"
    " player_money INTEGER NOT NULL,"
    " banker_money INTEGER NOT NULL,"
    " decisions INTEGER NOT NULL,"
    " matched_decisions INTEGER NOT NULL)",
    "CREATE INDEX rounds_by_game ON rounds (game_key)",
    "CREATE TABLE games ("
    " id INTEGER PRIMARY KEY,"
    " ended_at TEXT NOT NULL,"
    " game_key TEXT NOT NULL,"
    " game_number INTEGER,"
    " result TEXT NOT NULL CHECK (result IN ('won', 'lost', 'abandoned')),"
    " rounds INTEGER NOT NULL,"
    " record_score INTEGER)",
    // The figures of all rounds so far (Totals), kept with every round.
    "CREATE TABLE totals ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " rounds_won INTEGER NOT NULL DEFAULT 0,"
    " rounds_drawn INTEGER NOT NULL DEFAULT 0,"
    " rounds_lost INTEGER NOT NULL DEFAULT 0,"
    " current_streak INTEGER NOT NULL DEFAULT 0,"
    " longest_winning_streak INTEGER NOT NULL DEFAULT 0,"
    " longest_losing_streak INTEGER NOT NULL DEFAULT 0,"
    " biggest_pot_won INTEGER NOT NULL DEFAULT 0,"
    " decisions INTEGER NOT NULL DEFAULT 0,"
    " matched_decisions INTEGER NOT NULL DEFAULT 0)",
    "INSERT INTO totals (id) VALUES (1)",
    "CREATE TABLE points_totals ("
    " player_points INTEGER PRIMARY KEY,"
    " rounds INTEGER NOT NULL,"
    " won INTEGER NOT NULL)",
};

// The steps from one version to the next, each named by the version it
// brings the file to. Old rows keep an unknown game number.
constexpr const char *ToVersion2[] = {
    "ALTER TABLE rounds ADD COLUMN game_number INTEGER",
    "ALTER TABLE games ADD COLUMN game_number INTEGER",
};

struct Migration
{
    int version;
    std::span<const char *const> statements;
};
constexpr Migration Migrations[] = {
    {2, ToVersion2},
};
static_assert(std::size(Migrations) == Version - 1 && std::end(Migrations)[-1].version == Version,
              "a new version needs its step in Migrations");

// Queries that fail unless the tables and columns of that version are there.
QStringList probes(int version)
{
    const QString gameNumber = version >= GameNumbersSince ? QStringLiteral(", game_number") : QString();
    return {
        QStringLiteral("SELECT id, played_at, game_key, stake, player_cards, banker_cards, player_points,"
                       " banker_points, outcome, player_money, banker_money, decisions, matched_decisions%1"
                       " FROM rounds LIMIT 0")
            .arg(gameNumber),
        QStringLiteral("SELECT id, ended_at, game_key, result, rounds, record_score%1 FROM games LIMIT 0").arg(gameNumber),
        QStringLiteral("SELECT %1 FROM totals WHERE id = 1").arg(totalsColumns()),
        QStringLiteral("SELECT player_points, rounds, won FROM points_totals LIMIT 0"),
    };
}

// What a file of `version` runs to reach Version: all the tables for a blank one.
QStringList stepsFrom(int version)
{
    QStringList steps;
    const auto add = [&steps](std::span<const char *const> statements) {
        for (const char *statement : statements)
            steps.append(QString::fromLatin1(statement));
    };
    if (version == 0)
        add(CreateTables);
    for (const Migration &migration : Migrations) {
        if (version > 0 && migration.version > version)
            add(migration.statements);
    }
    steps += QStringLiteral("PRAGMA application_id = %1").arg(ApplicationId);
    steps += QStringLiteral("PRAGMA user_version = %1").arg(Version);
    return steps;
}

} // namespace

Header readHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Header::Unreadable;
    const QByteArray head = file.read(100);
    if (file.error() != QFileDevice::NoError)
        return Header::Unreadable;
    if (head.isEmpty())
        return Header::Empty;
    static const QByteArray Magic("SQLite format 3", 16); // with its zero byte
    return head.size() == 100 && head.startsWith(Magic) ? Header::Sqlite : Header::Foreign;
}

FileStatus check(const SqlConnection &connection, int &version)
{
    QSqlQuery query(connection.database());
    query.setForwardOnly(true);
    QVariant value;
    const auto ask = [&query, &value](const QString &sql) {
        if (!query.exec(sql) || !query.next())
            return false;
        value = query.value(0);
        return true;
    };

    if (!ask(QStringLiteral("PRAGMA user_version")))
        return connection.failure(query.lastError(), FileProblem::Unreadable);
    const int fileVersion = value.toInt();
    if (!ask(QStringLiteral("PRAGMA application_id")))
        return connection.failure(query.lastError(), FileProblem::Unreadable);
    const int applicationId = value.toInt();
    if (!ask(QStringLiteral("SELECT count(*) FROM sqlite_master")))
        return connection.failure(query.lastError(), FileProblem::Unreadable);
    const bool isBlank = fileVersion == 0 && applicationId == 0 && value.toInt() == 0;
    if (!isBlank && applicationId != ApplicationId)
        return connection.fail(FileProblem::Damaged); // another program's database
    if (fileVersion > Version)
        return connection.fail(FileProblem::NewerVersion);
    if (!isBlank && fileVersion == 0)
        return connection.fail(FileProblem::Damaged);
    if (!ask(QStringLiteral("PRAGMA quick_check")))
        return connection.failure(query.lastError(), FileProblem::Damaged);
    if (value.toString() != QLatin1String("ok"))
        return connection.fail(FileProblem::Damaged);
    // A table or column gone (dropped by hand) is damage too, found here
    // before anything is written; the totals have their one row.
    if (!isBlank) {
        for (const QString &probe : probes(fileVersion)) {
            if (!query.exec(probe))
                return connection.fail(FileProblem::Damaged);
            const bool needsRow = probe.contains(QLatin1String("FROM totals"));
            if (needsRow && !query.next())
                return connection.fail(FileProblem::Damaged);
            query.finish();
        }
    }
    version = fileVersion;
    return {};
}

FileStatus upgrade(const SqlConnection &connection)
{
    // In the journal mode the file has: a clean file is in rollback mode, so
    // a migration that fails leaves it as it was to the byte.
    return connection.write([&connection](QSqlQuery &query) -> FileStatus {
        if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
            return connection.failure(query.lastError(), FileProblem::Unwritable);
        const int version = query.value(0).toInt();
        query.finish();
        for (const QString &step : stepsFrom(version)) {
            // A schema that is not what its version says cannot be used.
            if (!query.exec(step))
                return connection.failure(query.lastError(), FileProblem::Damaged);
        }
        return {};
    });
}

QString totalsColumns()
{
    return QStringLiteral("rounds_won, rounds_drawn, rounds_lost, current_streak, longest_winning_streak, "
                          "longest_losing_streak, biggest_pot_won, decisions, matched_decisions");
}

void readTotalsRow(const QSqlQuery &query, Totals &totals)
{
    int column = 0;
    for (int Totals::*field : TotalsFields)
        totals.*field = query.value(column++).toInt();
}

// The words of the file, in the order of the enums; a value beyond them
// is taken for the last.
constexpr const char *OutcomeTexts[] = {"player", "banker", "draw"};
constexpr const char *ResultTexts[] = {"won", "lost", "abandoned"};
static_assert(std::size(OutcomeTexts) == std::size_t(RoundOutcome::Draw) + 1
              && std::size(ResultTexts) == std::size_t(GameResult::Abandoned) + 1);

QString outcomeText(RoundOutcome outcome)
{
    return QString::fromLatin1(OutcomeTexts[std::min(std::size_t(outcome), std::size(OutcomeTexts) - 1)]);
}

QString resultText(GameResult result)
{
    return QString::fromLatin1(ResultTexts[std::min(std::size_t(result), std::size(ResultTexts) - 1)]);
}

} // namespace statistics::schema
