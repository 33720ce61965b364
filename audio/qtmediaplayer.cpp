#include "qtmediaplayer.h"

#include "outputvolume.h"
#include "soundthread.h"

#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {
// After the expected end, the report of the server's last sample is looked for this much later.
constexpr int EndMargin = 30;
} // namespace

QtMediaPlayer::QtMediaPlayer(QObject *parent)
    : QtMediaPlayer(std::make_shared<SoundThread>(), parent)
{
}

QtMediaPlayer::QtMediaPlayer(std::shared_ptr<SoundThread> sound, QObject *parent)
    : MediaPlayer(parent)
    , m_sound(std::move(sound))
{
    m_statusTimer.setInterval(StatusInterval);
    m_statusTimer.setTimerType(Qt::CoarseTimer);
    connect(&m_statusTimer, &QTimer::timeout, this, &QtMediaPlayer::reportStatus);
    m_endTimer.setSingleShot(true);
    connect(&m_endTimer, &QTimer::timeout, this, &QtMediaPlayer::reportStatus);
    connect(m_sound.get(), &SoundThread::restarted, this, &QtMediaPlayer::reopenAfterRestart);
}

QtMediaPlayer::~QtMediaPlayer()
{
    close();
}

void QtMediaPlayer::setFileName(const QString &path)
{
    m_fileName = path;
}

QString QtMediaPlayer::fileName() const
{
    return m_fileName;
}

void QtMediaPlayer::open()
{
    close();
    if (m_fileName.isEmpty() || !QFileInfo(m_fileName).isFile())
        return;
    m_ticket = m_sound->openTrack(m_fileName);
    m_lastPosition = 0;
    m_open = true;
    m_statusTimer.start();
}

void QtMediaPlayer::play()
{
    if (!m_open)
        return;
    // Played to its end, the track starts again: a new opening, so that
    // no report of the old end is taken for this one.
    if (hasEnded()) {
        m_ticket = m_sound->openTrack(m_fileName);
        m_lastPosition = 0;
        m_playing = false;
    }
    if (m_playing)
        return;
    m_playing = true;
    m_sound->playMusic();
}

void QtMediaPlayer::stop()
{
    // Halts without rewinding: a stopped track resumes where it halted.
    if (!m_open || !m_playing)
        return;
    m_playing = false;
    m_sound->stopMusic();
}

void QtMediaPlayer::close()
{
    if (!m_open)
        return;
    m_open = false;
    m_playing = false;
    m_statusTimer.stop();
    m_endTimer.stop();
    m_sound->closeTrack();
}

bool QtMediaPlayer::hasEnded() const
{
    const sound::MusicReport report = m_sound->music();
    return m_open && report.ticket == m_ticket && report.ended;
}

std::int32_t QtMediaPlayer::length() const
{
    if (!m_open)
        return 0;
    const sound::MusicReport report = m_sound->music();
    return report.ticket == m_ticket ? std::max(report.lengthMs, 0) : 0;
}

std::int32_t QtMediaPlayer::position() const
{
    const std::int32_t total = length();
    const sound::MusicReport report = m_sound->music();
    const bool current = m_open && report.ticket == m_ticket;
    if (current && report.ended)
        return total;
    // Only the end the thread has seen counts as the end of the track.
    const std::int32_t at = current ? report.positionAt(sound::Clock::now()) : 0;
    return std::min(at, total - 1);
}

void QtMediaPlayer::setVolume(int percent)
{
    m_sound->setMusicGain(outputVolume(percent));
}

void QtMediaPlayer::reportStatus()
{
    if (!m_open)
        return;
    const sound::MusicReport report = m_sound->music();
    if (report.ticket == m_ticket && !report.ended) {
        m_lastPosition = position();
        const std::int32_t left = length() - m_lastPosition;
        if (report.running && left > 0 && left < StatusInterval)
            m_endTimer.start(left + EndMargin);
    }
    emit statusUpdated();
}

void QtMediaPlayer::reopenAfterRestart()
{
    if (!m_open)
        return;
    // The new thread picks the track up where the last report left it.
    m_ticket = m_sound->openTrack(m_fileName, m_lastPosition);
    if (m_playing)
        m_sound->playMusic();
}
