/*
 * Converts the records table between its fixed-width bytes and RecordsTable: each row is a
 * Windows-1251 name field followed by a score field. The read and write functions wrap parse and
 * encode around rowfile, so only the table's first TableBytes bytes are ever read or replaced.
 */
#include "recordsfile.h"

#include "fixedwidth.h"
#include "rowfile.h"

#include <algorithm>
#include <limits>

RecordsTable recordsfile::parse(QByteArrayView bytes)
{
    RecordsTable table;
    // A short file reads as padded with spaces; a whole one is read in place.
    QByteArray padded;
    // The padded copy lives until the end of the function because bytes views it from here on.
    if (bytes.size() < TableBytes) {
        padded = fixedwidth::text(bytes, TableBytes);
        bytes = padded;
    }
    for (std::size_t n = 0; n < RecordsTable::Rows; ++n) {
        const QByteArrayView row = bytes.sliced(static_cast<qsizetype>(n) * RowBytes, RowBytes);
        table.names[n] = cp1251::decode(fixedwidth::stripped(row.first(NameBytes)));
        const double score = fixedwidth::readNumber(row.sliced(NameBytes, ScoreBytes));
        // Scores are clamped to the 16-bit range; a field reading 40000 stores 32767.
        table.scores[n] = static_cast<std::int16_t>(std::clamp<double>(
            score, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
    }
    return table;
}

QByteArray recordsfile::encode(const RecordsTable &table)
{
    QByteArray bytes;
    bytes.reserve(TableBytes);
    for (std::size_t n = 0; n < RecordsTable::Rows; ++n) {
        fixedwidth::appendText(bytes, cp1251::encode(table.names[n]), NameBytes);
        fixedwidth::appendFittedNumber(bytes, table.scores[n], ScoreBytes);
    }
    return bytes;
}

FileStatus recordsfile::read(const QString &path, RecordsTable &table)
{
    QByteArray bytes;
    const FileStatus status = rowfile::readHead(path, TableBytes, bytes);
    // No file yet: ten empty places.
    if (!status.ok() && status.problem != FileProblem::Missing)
        return status;
    table = parse(bytes);
    // A missing file also reports success, with the table parsed from no bytes at all.
    return {};
}

FileStatus recordsfile::read(QIODevice &device, RecordsTable &table)
{
    QByteArray bytes;
    const FileStatus status = rowfile::readHead(device, TableBytes, bytes);
    // On failure the table is left as it was, and the status goes back without a path.
    if (status.ok())
        table = parse(bytes);
    return status;
}

FileStatus recordsfile::write(QIODevice *old, QIODevice &out, const RecordsTable &table)
{
    return rowfile::writeHead(old, encode(table), out);
}

FileStatus recordsfile::write(const QString &path, const RecordsTable &table)
{
    // replaceHead keeps any bytes past TableBytes as they are.
    return rowfile::replaceHead(path, encode(table));
}
