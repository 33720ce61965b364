/*
 * The GUI thread's side of the sound thread: each call builds a SoundCommand, stamps its time and
 * hands it to the SoundEngine, starting a new engine and thread on the first one. A single-shot
 * watchdog notes how many commands were posted when it starts; on timeout it compares that with
 * the engine's done count. If the engine is behind, its thread is left and a fresh one is started,
 * which gets the stored gains first.
 */
#include "soundthread.h"

#include <QFile>

#include <chrono>
#include <utility>

using sound::SoundCommand;
using Kind = sound::SoundCommand::Kind;

namespace {
// How long the end of the program waits for the sound thread to close.
constexpr auto ClosingWait = std::chrono::milliseconds(1000);

// Only the kind is set; every other field keeps its default.
SoundCommand command(Kind kind)
{
    SoundCommand made;
    made.kind = kind;
    return made;
}
} // namespace

SoundThread::SoundThread(QObject *parent)
    : QObject(parent)
{
    m_watchdog.setSingleShot(true);
    m_watchdog.setInterval(HangLimit);
    connect(&m_watchdog, &QTimer::timeout, this, &SoundThread::checkAnswer);
}

SoundThread::~SoundThread()
{
    stopThread(true);
}

void SoundThread::start()
{
    m_engine = std::make_shared<sound::SoundEngine>(m_told);
    m_finished = std::make_shared<std::atomic<bool>>(false);
    // The counters begin again with each engine, since a new engine's done count starts at zero.
    m_posted = m_awaited = 0;
    // The thread keeps the engine: a hung one that is left may still wake up.
    m_thread = std::thread([engine = m_engine, finished = m_finished] {
        engine->run();
        finished->store(true);
        finished->notify_all();
    });
    // The gains go first, so a thread started after a hang plays at the levels already chosen.
    SoundCommand music = command(Kind::MusicGain);
    music.gain = m_musicGain;
    post(music);
    SoundCommand effects = command(Kind::EffectsGain);
    effects.gain = m_effectsGain;
    post(effects);
}

void SoundThread::stopThread(bool wait)
{
    if (!m_engine)
        return;
    m_watchdog.stop();
    // Quit goes straight to the engine, not through post(), so it is not counted and does not
    // start the watchdog.
    m_engine->post(command(Kind::Quit));
    bool finished = false;
    if (wait) {
        // A bounded wait at the end of the program: a hung thread is left behind.
        const auto deadline = std::chrono::steady_clock::now() + ClosingWait;
        while (!(finished = m_finished->load()) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // Without a wait, finished stays false and the thread is detached rather than joined, so a
    // hung thread cannot block the GUI thread.
    if (finished)
        m_thread.join();
    else
        m_thread.detach();
    m_engine.reset();
    m_finished.reset();
}

void SoundThread::post(SoundCommand made)
{
    if (!m_engine)
        start();
    made.postedAt = sound::Clock::now();
    m_engine->post(std::move(made));
    ++m_posted;
    // While the watchdog runs, later commands are not added to its target; the next look picks
    // them up.
    if (!m_watchdog.isActive()) {
        m_awaited = m_posted;
        m_watchdog.start();
    }
}

void SoundThread::checkAnswer()
{
    if (!m_engine)
        return;
    const std::uint64_t done = m_engine->commandsDone();
    // Example: with 3 awaited, 5 posted and 4 done, the engine has answered, so the watchdog
    // starts again and waits for 5.
    if (done >= m_awaited) {
        // Answered; look again if more came meanwhile.
        if (done < m_posted) {
            m_awaited = m_posted;
            m_watchdog.start();
        }
        return;
    }
    qWarning("The sound thread has not answered for %d ms; a new one takes over.", HangLimit);
    ++m_restarts;
    stopThread(false);
    start();
    emit restarted();
}

std::uint32_t SoundThread::openTrack(const QString &path, std::int32_t startMs)
{
    SoundCommand open = command(Kind::OpenTrack);
    open.path = QFile::encodeName(path).toStdString();
    // m_lastTicket lives in this object, so tickets keep rising across restarts and an older
    // opening's report never carries the new number.
    open.ticket = ++m_lastTicket;
    open.startMs = startMs;
    post(std::move(open));
    return m_lastTicket;
}

void SoundThread::playMusic()
{
    post(command(Kind::PlayMusic));
}

void SoundThread::stopMusic()
{
    post(command(Kind::StopMusic));
}

void SoundThread::closeTrack()
{
    post(command(Kind::CloseTrack));
}

void SoundThread::playEffect(const QString &path)
{
    SoundCommand effect = command(Kind::PlayEffect);
    effect.path = QFile::encodeName(path).toStdString();
    post(std::move(effect));
}

void SoundThread::setMusicGain(float gain)
{
    m_musicGain = gain;
    // With no engine yet, start() sends the stored gain, and posting here would start the thread
    // early.
    if (!m_engine)
        return; // sent when the thread starts
    SoundCommand set = command(Kind::MusicGain);
    set.gain = gain;
    post(set);
}

void SoundThread::setEffectsGain(float gain)
{
    m_effectsGain = gain;
    if (!m_engine)
        return;
    SoundCommand set = command(Kind::EffectsGain);
    set.gain = gain;
    post(set);
}

sound::MusicReport SoundThread::music() const
{
    return m_engine ? m_engine->music() : sound::MusicReport{};
}

sound::SoundFigures SoundThread::figures() const
{
    sound::SoundFigures figures = m_engine ? m_engine->figures() : sound::SoundFigures{};
    // Without an engine, the figures show the gains the next thread will be given.
    if (!m_engine) {
        figures.musicGain = m_musicGain;
        figures.effectsGain = m_effectsGain;
    }
    return figures;
}
