#pragma once

#include <cstdint>

// The effects the game plays, by name; where their files lie is the
// sound's business.
enum class Effect : std::uint8_t { Click, Deal, Shuffle };

// What the game asks of the sound: an effect (heard only while effects are
// on) and the music of a loaded game.
class GameSounds
{
public:
    virtual ~GameSounds() = default;

    virtual void playEffect(Effect effect) = 0;
    // "Stop", "Close", the file of track n, "Open", "Play": a loaded game's
    // track from its start. A number outside 1..8 opens the file named before.
    virtual void playTrack(std::int16_t track) = 0;
    // The track a loaded game brings while the music is off: no command to
    // the player, but the playlist goes on from it.
    virtual void keepTrack(std::int16_t track) = 0;
    virtual void stopMusic() = 0;
    // The track playing now, as a saved game keeps it.
    virtual std::int16_t currentTrack() const = 0;
};
