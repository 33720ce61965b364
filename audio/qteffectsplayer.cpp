/*
 * Forwards each effect and volume change to the sound thread. The default constructor gives the
 * player a thread of its own; the other constructor shares one with the music.
 */
#include "qteffectsplayer.h"

#include "outputvolume.h"
#include "soundthread.h"

#include <utility>

QtEffectsPlayer::QtEffectsPlayer(QObject *parent)
    : QtEffectsPlayer(std::make_shared<SoundThread>(), parent)
{
}

QtEffectsPlayer::QtEffectsPlayer(std::shared_ptr<SoundThread> sound, QObject *parent)
    : QObject(parent)
    , m_sound(std::move(sound))
{
}

QtEffectsPlayer::~QtEffectsPlayer() = default;

void QtEffectsPlayer::play(const QString &path)
{
    m_sound->playEffect(path);
}

void QtEffectsPlayer::setVolume(int percent)
{
    m_sound->setEffectsGain(outputVolume(percent));
}

qsizetype QtEffectsPlayer::playerCount() const
{
    return m_sound->figures().samplesLoaded;
}
