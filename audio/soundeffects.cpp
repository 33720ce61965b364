/*
 * Maps each game effect to its file below the base folder and hands it to the effects player. The
 * settings switch and the file's presence are checked again on every call.
 */
#include "soundeffects.h"

#include "effectsplayer.h"
#include "gamepaths.h"
#include "settings.h"
#include "soundfiles.h"

#include <QFileInfo>

#include <utility>

SoundEffects::SoundEffects(EffectsPlayer &player, const Settings &settings, QString baseDir)
    : m_player(player), m_settings(settings), m_baseDir(std::move(baseDir))
{
}

void SoundEffects::play(Effect effect)
{
    const QString path = gamePath(m_baseDir, soundfiles::effect(effect));
    if (m_settings.switches().sounds && QFileInfo::exists(path))
        m_player.play(path);
}
