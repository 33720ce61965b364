/*
 * Steps one media player through numbered track files. start() and playTrack() set a file and
 * issue the player's open and play commands. handleStatus(), wired in the constructor, detects the
 * end of a track and chains to the next one through playTrack(). m_track is the only state kept
 * here; resume and stop go straight to the player.
 */
#include "musicplaylist.h"

#include "gamepaths.h"
#include "mediaplayer.h"
#include "soundfiles.h"

#include <utility>

namespace {
constexpr int FirstTrack = 1;
constexpr int LastTrack = 8;
} // namespace

MusicPlaylist::MusicPlaylist(MediaPlayer &player, QString baseDir, QObject *parent)
    : QObject(parent)
    , m_player(player)
    , m_baseDir(std::move(baseDir))
{
    // Every status update of the player runs handleStatus, so the loop goes on without any call
    // from outside.
    connect(&m_player, &MediaPlayer::statusUpdated, this, &MusicPlaylist::handleStatus);
}

void MusicPlaylist::start()
{
    m_track = FirstTrack;
    m_player.setFileName(gamePath(m_baseDir, soundfiles::musicTrack(FirstTrack)));
    m_player.open();
    m_player.play();
}

void MusicPlaylist::playTrack(std::int16_t track)
{
    m_track = track;
    m_player.stop();
    m_player.close();
    if (track >= FirstTrack && track <= LastTrack)
        m_player.setFileName(gamePath(m_baseDir, soundfiles::musicTrack(track)));
    m_player.open();
    m_player.play();
}

void MusicPlaylist::handleStatus()
{
    if (m_player.position() != m_player.length())
        return;
    // A saved game may bring any number: below 1 it counts up to 1, above 8
    // it keeps growing; only 9 wraps. The 16-bit number wraps like the file's.
    auto next = static_cast<std::int16_t>(m_track + 1);
    if (next == LastTrack + 1)
        next = FirstTrack;
    playTrack(next);
}

void MusicPlaylist::resume()
{
    m_player.play();
}

void MusicPlaylist::stop()
{
    m_player.stop();
}

void MusicPlaylist::shutdown()
{
    m_player.stop();
    m_player.close();
}
