#pragma once

#include "filestatus.h"
#include "gamemodel.h"
#include "savedgamemapping.h"
#include "settingsvalues.h"

class DataFolder;

// The one saved-game slot: a game written whole, and read back into copies
// so that a refused file changes nothing. It keeps what only the file uses
// (two reserved numbers, the phase a load left) between a load and a save.
class SaveSlot
{
public:
    explicit SaveSlot(const DataFolder &files) : m_files(files) {}

    FileStatus save(const GameModel &model, const Switches &switches, std::int16_t track) const;

    // A game as the file has it; on success `game` holds it, the switches
    // the file states and its track. Refusals name the saved game's path.
    struct Loaded
    {
        GameModel model;
        Switches switches;
        std::int16_t track = 0;
        bool musicStated = false;
    };
    FileStatus load(Loaded &game);

private:
    const DataFolder &m_files;
    SaveExtras m_extras;
};
