/*
 * Saves and loads the single saved game, passing along the extras that only the file uses between
 * a load and the next save.
 */
#include "saveslot.h"

#include "datafolder.h"

FileStatus SaveSlot::save(const GameModel &model, const Switches &switches, std::int16_t track) const
{
    return m_files.save(savedgamemapping::record(model, switches, track, m_extras));
}

FileStatus SaveSlot::load(Loaded &game)
{
    // Into copies: a refused file leaves the current game as it was.
    SavedGame record;
    Loaded loaded = game;
    SaveExtras extras = m_extras;
    FileStatus status = m_files.load(record);
    if (status.ok())
        status = savedgamemapping::restore(record, loaded.model, loaded.switches, loaded.track, extras);
    // A read or restore failure is reported with the saved game's path, and neither the game nor
    // the extras change.
    if (!status.ok()) {
        status.path = m_files.savedGamePath();
        return status;
    }
    loaded.musicStated = record.musicOn.has_value();
    game = loaded;
    m_extras = extras;
    return {};
}
