/*
 * Reads the statistics window's figures in one read call on the connection: the kept totals row
 * and points table, the games counted by result, and the purse history of the latest game.
 * Everything goes into a local Summary first. It is moved into the caller's summary only when
 * every query succeeded, so a failure leaves the caller's summary as it was.
 */
#include "statisticsreading.h"

#include "sqlconnection.h"
#include "statisticsschema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <utility>

namespace statistics::reading {

FileStatus summary(const SqlConnection &connection, Summary &summary)
{
    Summary result;
    const FileStatus status = connection.read([&connection, &result](QSqlQuery &query) -> FileStatus {
        const auto failed = [&connection, &query] { return connection.failure(query.lastError(), FileProblem::Unreadable); };

        Totals totals;
        // With no totals row the totals stay at zero instead of failing.
        if (!query.exec(QStringLiteral("SELECT %1 FROM totals WHERE id = 1").arg(schema::totalsColumns())))
            return failed();
        if (query.next())
            schema::readTotalsRow(query, totals);
        if (!query.exec(QStringLiteral("SELECT player_points, rounds, won FROM points_totals")))
            return failed();
        while (query.next())
            totals.byPlayerPoints.insert(query.value(0).toInt(), {query.value(1).toInt(), query.value(2).toInt()});
        totals.copyTo(result);

        // Every group counts toward gamesPlayed, abandoned games too: 5 won, 3 lost and 2
        // abandoned give 10 games played.
        if (!query.exec(QStringLiteral("SELECT result, count(*), max(record_score) FROM games GROUP BY result")))
            return failed();
        while (query.next()) {
            const QString gameResult = query.value(0).toString();
            const int games = query.value(1).toInt();
            result.gamesPlayed += games;
            if (gameResult == schema::resultText(GameResult::Won))
                result.gamesWon = games;
            else if (gameResult == schema::resultText(GameResult::Lost))
                result.gamesLost = games;
            if (!query.value(2).isNull()) {
                const int score = query.value(2).toInt();
                // The first group maximum that is not null seeds the best score. Group maxima of
                // 120 and 80 give 120, and if every maximum is null the score stays empty.
                result.bestRecordScore = std::max(result.bestRecordScore.value_or(score), score);
            }
        }

        // These are the rounds of the game whose round has the highest id, in id order; with no
        // rounds at all the purse stays empty.
        if (!query.exec(QStringLiteral("SELECT player_money FROM rounds WHERE game_key ="
                                       " (SELECT game_key FROM rounds ORDER BY id DESC LIMIT 1) ORDER BY id")))
            return failed();
        while (query.next())
            result.lastGamePurse.append(query.value(0).toInt());
        return {};
    });
    if (status.ok())
        summary = std::move(result);
    return status;
}

} // namespace statistics::reading
