#pragma once

#include "soundengine.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

// The sound thread as the GUI thread sees it: every call hands a command
// over and returns at once; what the music does is read from the last
// report. The thread starts with the first command. A watchdog leaves a
// thread that stops answering and starts a new one.
class SoundThread final : public QObject
{
    Q_OBJECT

public:
    explicit SoundThread(QObject *parent = nullptr);
    ~SoundThread() override;

    // Opens the file at the given place, stopped; the report of this
    // opening carries the number returned.
    std::uint32_t openTrack(const QString &path, std::int32_t startMs = 0);
    void playMusic();
    void stopMusic();
    void closeTrack();
    void playEffect(const QString &path);
    // Gains of 0..1; kept for the thread until it starts, and for a new one.
    void setMusicGain(float gain);
    void setEffectsGain(float gain);

    sound::MusicReport music() const;
    sound::SoundFigures figures() const;
    bool isRunning() const { return m_engine != nullptr; }
    // Every command handed over has been carried out.
    bool isSettled() const { return !m_engine || m_engine->commandsDone() == m_posted; }
    int restarts() const { return m_restarts; }

    // A command unanswered this long means the thread hangs.
    static constexpr int HangLimit = 2000;

signals:
    // A new thread replaced a hung one: the music must be opened again.
    void restarted();

private:
    void post(sound::SoundCommand command);
    void start();
    void stopThread(bool wait);
    void checkAnswer();

    std::shared_ptr<std::atomic<bool>> m_told = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<sound::SoundEngine> m_engine;
    std::thread m_thread;
    std::shared_ptr<std::atomic<bool>> m_finished;
    std::uint64_t m_posted = 0;   // commands handed to this engine
    std::uint64_t m_awaited = 0;  // what it must have done by the watchdog's next look
    QTimer m_watchdog;
    std::uint32_t m_lastTicket = 0;
    float m_musicGain = 1.0f;
    float m_effectsGain = 1.0f;
    int m_restarts = 0;
};
