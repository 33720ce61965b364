#pragma once

#include "mediaplayer.h"

#include <QTimer>

#include <memory>

class SoundThread;

// The music player over the sound thread. Every command returns at once;
// position and length come from the thread's last report. Without a sound
// device a track plays silently against the clock, so the playlist moves
// on as it would with one; a missing or unplayable file stays silent and
// never ends. The thread is started by the first open(), not before.
class QtMediaPlayer final : public MediaPlayer
{
    Q_OBJECT

public:
    // With a sound thread of its own, or with one shared with the effects.
    explicit QtMediaPlayer(QObject *parent = nullptr);
    explicit QtMediaPlayer(std::shared_ptr<SoundThread> sound, QObject *parent = nullptr);
    ~QtMediaPlayer() override;

    void setFileName(const QString &path) override;
    QString fileName() const override;
    void open() override;
    void play() override;
    void stop() override;
    void close() override;
    std::int32_t position() const override;
    std::int32_t length() const override;
    void setVolume(int percent) override;

    SoundThread &sound() const { return *m_sound; }

    // How often the status is reported while a track is open.
    static constexpr int StatusInterval = 500;

private:
    bool hasEnded() const;
    void reportStatus();
    void reopenAfterRestart();

    std::shared_ptr<SoundThread> m_sound;
    QTimer m_statusTimer;
    QTimer m_endTimer; // the end of a track is reported as it comes, not at the next tick
    QString m_fileName;
    std::uint32_t m_ticket = 0;
    std::int32_t m_lastPosition = 0;
    bool m_open = false;
    bool m_playing = false;
};
