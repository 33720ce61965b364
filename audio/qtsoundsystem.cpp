/*
 * Builds the game's music and effects from a media player and an effects player, which may share
 * one sound thread. Every music command and effect goes through command(), which runs it at once
 * or queues it while held. release() replays the queue in order, and shutdown() while held
 * discards it.
 */
#include "qtsoundsystem.h"

#include "effectsplayer.h"
#include "mediaplayer.h"
#include "qteffectsplayer.h"
#include "qtmediaplayer.h"
#include "settings.h"
#include "soundthread.h"

#include <utility>

QtSoundSystem::QtSoundSystem(const Settings &settings, const QString &baseDir, QObject *parent)
    : QtSoundSystem(settings, baseDir, std::make_shared<SoundThread>(), parent)
{
}

QtSoundSystem::QtSoundSystem(const Settings &settings, const QString &baseDir, const std::shared_ptr<SoundThread> &sound,
                             QObject *parent)
    : QtSoundSystem(settings, baseDir, new QtMediaPlayer(sound), std::make_unique<QtEffectsPlayer>(sound), parent)
{
}

QtSoundSystem::QtSoundSystem(const Settings &settings, const QString &baseDir, MediaPlayer *music,
                             std::unique_ptr<EffectsPlayer> effects, QObject *parent)
    : QObject(parent)
    , m_music(music)
    , m_effectsPlayer(std::move(effects))
    , m_playlist(*music, baseDir)
    , m_effects(*m_effectsPlayer, settings, baseDir)
{
    m_music->setParent(this);
    m_music->setVolume(settings.choices().musicVolume);
    m_effectsPlayer->setVolume(settings.choices().effectsVolume);
}

QtSoundSystem::~QtSoundSystem() = default;

void QtSoundSystem::playEffect(Effect effect)
{
    command([this, effect] { m_effects.play(effect); });
}

void QtSoundSystem::command(std::function<void()> carryOut)
{
    // While held, the closures only capture `this` and plain values, so they can wait until
    // release() without copying any other state.
    if (m_held)
        m_heldCommands.push_back(std::move(carryOut));
    else
        carryOut();
}

void QtSoundSystem::startMusic()
{
    command([this] { m_playlist.start(); });
}

void QtSoundSystem::playTrack(std::int16_t track)
{
    // The track is the game's at once, even while the commands wait.
    m_playlist.keepTrack(track);
    command([this, track] { m_playlist.playTrack(track); });
}

// Only the number changes and nothing reaches the player, so there is nothing to hold back.
void QtSoundSystem::keepTrack(std::int16_t track) { m_playlist.keepTrack(track); }

std::int16_t QtSoundSystem::currentTrack() const { return m_playlist.track(); }

void QtSoundSystem::resumeMusic()
{
    command([this] { m_playlist.resume(); });
}

void QtSoundSystem::stopMusic()
{
    command([this] { m_playlist.stop(); });
}

void QtSoundSystem::shutdown()
{
    if (m_held) {
        // Nothing was opened: nothing to stop, and nothing to open now.
        m_heldCommands.clear();
        return;
    }
    m_playlist.shutdown();
}

void QtSoundSystem::hold()
{
    m_held = true;
}

void QtSoundSystem::release()
{
    if (!m_held)
        return;
    m_held = false;
    // std::exchange empties the queue before it runs. m_held is already false, so a command issued
    // during the loop runs directly instead of growing the vector being iterated.
    for (const auto &carryOut : std::exchange(m_heldCommands, {}))
        carryOut();
}

void QtSoundSystem::setMusicVolume(int percent)
{
    m_music->setVolume(percent);
}

void QtSoundSystem::setEffectsVolume(int percent)
{
    m_effectsPlayer->setVolume(percent);
}
