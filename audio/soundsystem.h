#pragma once

#include "gamesounds.h"

// What the program asks of sound and music: the game's effects and tracks,
// and the menu's music switch, the volumes and the start-up and shutdown.
// The real one plays through the sound server (PulseAudio or PipeWire); a
// silent one stands in where there is no sound.
class SoundSystem : public GameSounds
{
public:
    // Start-up: the file of track 1, "Open", "Play".
    virtual void startMusic() = 0;
    // The music menu item: "Play" resumes the open track, "Stop" halts it.
    virtual void resumeMusic() = 0;
    // Exit: "Stop", "Close".
    virtual void shutdown() = 0;

    // Loudness in percent, 0..100. Zero is silence, not "off": the switches
    // and the playing track stay as they are.
    virtual void setMusicVolume(int /*percent*/) {}
    virtual void setEffectsVolume(int /*percent*/) {}

    // Start-up: until release() no player is made and nothing sounds; the
    // commands are kept in their order and carried out by release(). The
    // table's first frame need not wait for the sound device that way.
    virtual void hold() {}
    virtual void release() {}
};

class SilentSoundSystem final : public SoundSystem
{
public:
    void playEffect(Effect) override {}
    void startMusic() override { m_track = 1; }
    void playTrack(std::int16_t track) override { m_track = track; }
    void keepTrack(std::int16_t track) override { m_track = track; }
    void resumeMusic() override {}
    void stopMusic() override {}
    void shutdown() override {}
    std::int16_t currentTrack() const override { return m_track; }

private:
    std::int16_t m_track = 1;
};
