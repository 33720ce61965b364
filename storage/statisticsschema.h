#pragma once

#include "filestatus.h"
#include "statisticstotals.h"

#include <QString>

#include <array>
#include <cstdint>

class QSqlQuery;
class SqlConnection;

// What a statistics file holds, how it is told from any other file, and how
// a file of an older version is brought up to this one.
namespace statistics::schema {

// 1: the first schema; 2: the game numbers in rounds and games.
constexpr int Version = 2;
// The first version whose rounds and games have a game number.
constexpr int GameNumbersSince = 2;

// What the first bytes of the file say, read without SQLite (which would
// read anything): an empty or missing file may become a new database.
enum class Header : std::uint8_t { Empty, Sqlite, Foreign, Unreadable };
Header readHeader(const QString &path);

// Ours or blank, not damaged, not newer, every table and column of its
// version there: before anything writes to the file. `version` is the
// file's, 0 for a blank one. Problems: Damaged, NewerVersion, Unreadable,
// or what the connection reports.
FileStatus check(const SqlConnection &connection, int &version);

// Creates the tables in a blank file, or takes an older one through each
// numbered step up to Version, in one transaction: a step that fails
// leaves the file as it was. Problems: Damaged (the schema is not what its
// version says), Unwritable, NoSpace.
FileStatus upgrade(const SqlConnection &connection);

// The totals' one row: its columns, in the order of TotalsFields.
QString totalsColumns();
constexpr std::array<int Totals::*, 9> TotalsFields = {
    &Totals::roundsWon,           &Totals::roundsDrawn,   &Totals::roundsLost,
    &Totals::currentStreak,       &Totals::longestWinningStreak,
    &Totals::longestLosingStreak, &Totals::biggestPotWon, &Totals::decisions,
    &Totals::matchedDecisions,
};
// From a query that selected totalsColumns(): the points table stays.
void readTotalsRow(const QSqlQuery &query, Totals &totals);

// How rounds' outcomes and games' results are written in the file.
QString outcomeText(RoundOutcome outcome);
QString resultText(GameResult result);

} // namespace statistics::schema
