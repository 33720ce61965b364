#pragma once

#include "filestatus.h"

#include <QString>

class SqlConnection;

namespace statistics::csv {

// The rounds of an open statistics file of `schemaVersion`, oldest first,
// as UTF-8 CSV with a header row: times in local time with their offset,
// an unknown game number empty, lines ending in CRLF. The file is replaced
// whole or left as it was. Problems: those of ReplacedFile, Unreadable, or
// what the connection reports.
FileStatus exportRounds(const SqlConnection &connection, int schemaVersion, const QString &csvPath);

} // namespace statistics::csv
