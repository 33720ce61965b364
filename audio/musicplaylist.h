#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

class MediaPlayer;

// Background music: eight tracks one after another, in a loop, through one
// media player. Owns the number of the track playing; the menu's switch
// chooses when to stop and resume.
class MusicPlaylist : public QObject
{
    Q_OBJECT

public:
    // baseDir is the program's folder; the tracks lie below it.
    MusicPlaylist(MediaPlayer &player, QString baseDir, QObject *parent = nullptr);

    // The track playing now; a saved game may have brought any number.
    std::int16_t track() const { return m_track; }

    // Start-up: the file of track 1, "Open", "Play".
    void start();
    // "Stop", "Close", the file of the track (none outside 1..8, so the file
    // named before is opened again), "Open", "Play"; it is the track now.
    void playTrack(std::int16_t track);
    // The track number a loaded game brings while the music is off: no
    // command to the player, but the next track follows this one.
    void keepTrack(std::int16_t track) { m_track = track; }
    // The player's status: at the end of a track the next one follows,
    // track 1 after track 8. Does not look at the music switch.
    void handleStatus();

    // "Play": the open track goes on where it stopped.
    void resume();
    // "Stop": the track stays open and keeps its place.
    void stop();

    // Exit: "Stop", "Close", whether the music is on or not.
    void shutdown();

private:
    MediaPlayer &m_player;
    QString m_baseDir;
    std::int16_t m_track = 1;
};
