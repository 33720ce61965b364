#pragma once

#include "gamesounds.h"

#include <QString>

class EffectsPlayer;
class Settings;

// The short effects of clicks, deals and shuffles, from the sounds folder
// below the program's media folder. The menu's switch is read on every effect.
class SoundEffects
{
public:
    SoundEffects(EffectsPlayer &player, const Settings &settings, QString baseDir);

    // Plays the effect's file when effects are on and the file exists;
    // returns at once. A missing file is silence.
    void play(Effect effect);

private:
    EffectsPlayer &m_player;
    const Settings &m_settings;
    QString m_baseDir;
};
