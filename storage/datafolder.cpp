/*
 * Keeps the player's base folder, derives the saved-game and records paths from it, and hands
 * reading, writing and decoding to the savegame and recordsfile code, reporting each outcome as a
 * FileStatus. An empty base folder means there is no home: saving, loading and writing records
 * fail with NoHome, while reading records gives an empty table.
 */
#include "datafolder.h"

#include "gamepaths.h"
#include "recordsfile.h"

#include <utility>

DataFolder::DataFolder(QString baseDir) : m_baseDir(std::move(baseDir)) {}

QString DataFolder::savedGamePath() const { return gamePath(m_baseDir, gamefiles::SavedGame); }

QString DataFolder::recordsPath() const { return gamePath(m_baseDir, gamefiles::Records); }

FileStatus DataFolder::save(const SavedGame &game) const
{
    if (m_baseDir.isEmpty())
        return {FileProblem::NoHome, {}};
    return savegame::write(savedGamePath(), savegame::encode(game));
}

FileStatus DataFolder::load(SavedGame &game) const
{
    if (m_baseDir.isEmpty())
        return {FileProblem::NoHome, {}};
    QByteArray row;
    FileStatus status = savegame::read(savedGamePath(), row);
    // Decoding runs only after a successful read.
    if (status.ok())
        status = savegame::decode(row, game);
    // Any failure gets the file's path, including decode damage, which FileStatus::damaged()
    // leaves without one.
    if (!status.ok())
        status.path = savedGamePath();
    return status;
}

FileStatus DataFolder::readRecords(RecordsTable &table) const
{
    // No folder of the player's: nothing was ever recorded.
    if (m_baseDir.isEmpty()) {
        table = {};
        return {};
    }
    return recordsfile::read(recordsPath(), table);
}

FileStatus DataFolder::writeRecords(const RecordsTable &table) const
{
    if (m_baseDir.isEmpty())
        return {FileProblem::NoHome, {}};
    return recordsfile::write(recordsPath(), table);
}
