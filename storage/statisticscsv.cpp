/*
 * Exports the rounds of an open statistics file as CSV. The replacement file is opened first, then
 * one reading transaction selects the rounds in id order. Each row becomes one line that is
 * appended at once, and a failed write stops the loop. The replacement is committed only after the
 * last row and a check of the query's error, so it is never committed with part of the rows.
 */
#include "statisticscsv.h"

#include "replacedfile.h"
#include "sqlconnection.h"
#include "statisticsschema.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace statistics::csv {

namespace {

// A field is quoted only when it holds a comma, a quote or a line break, and each quote inside is
// doubled: say "hi" becomes "say ""hi""".
QByteArray field(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.contains(',') || bytes.contains('"') || bytes.contains('\n') || bytes.contains('\r'))
        bytes = '"' + bytes.replace('"', "\"\"") + '"';
    return bytes;
}

// Local time with its offset from UTC, as a spreadsheet shows it.
QString localTimeText(const QString &storedUtc)
{
    const QDateTime local = QDateTime::fromString(storedUtc, Qt::ISODateWithMs).toLocalTime();
    // Turning the local time into one with an explicit offset makes the ISO text carry that offset
    // as well as the clock time.
    return local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODate);
}

} // namespace

FileStatus exportRounds(const SqlConnection &connection, int schemaVersion, const QString &csvPath)
{
    ReplacedFile out(csvPath);
    if (const FileStatus opened = out.open(); !opened.ok())
        return opened;
    // Everything is read inside one read transaction, so the rows come from a single snapshot even
    // while another copy of the game writes.
    return connection.read([&](QSqlQuery &query) -> FileStatus {
        // A reader may have an older file, without game numbers.
        const QString gameNumber = schemaVersion >= schema::GameNumbersSince ? QStringLiteral("game_number")
                                                                             : QStringLiteral("NULL");
        // The literal NULL keeps the column count at twelve, so the header and the loop over
        // columns 1 to 11 serve old and new files alike.
        const QString select = QStringLiteral(
            "SELECT played_at, %1, stake, player_cards, banker_cards, player_points, banker_points, outcome,"
            " player_money, banker_money, decisions, matched_decisions FROM rounds ORDER BY id").arg(gameNumber);
        if (!query.exec(select))
            return connection.failure(query.lastError(), FileProblem::Unreadable);

        QByteArray line = "played_at,game_number,stake,player_cards,banker_cards,player_points,banker_points,"
                          "outcome,player_money,banker_money,decisions,matched_decisions\r\n";
        FileStatus written = out.write(line);
        while (written.ok() && query.next()) {
            line = field(localTimeText(query.value(0).toString()));
            for (int column = 1; column < 12; ++column) {
                line += ',';
                if (!query.value(column).isNull()) // an unknown game number stays empty
                    line += field(query.value(column).toString());
            }
            line += "\r\n";
            written = out.write(line);
        }
        if (!written.ok())
            return written;
        // next() returning false means either the end of the rows or an error, and the last error
        // tells them apart.
        if (query.lastError().isValid())
            return connection.failure(query.lastError(), FileProblem::Unreadable);
        // The commit happens inside the steps, so a query error found above leaves the target file
        // untouched.
        return out.commit();
    });
}

} // namespace statistics::csv
